#!/usr/bin/env bash
# Builds the Debian package as the README says, checks it (lintian, desktop-file-validate,
# appstreamcli), unpacks it with dpkg-deb -x into a temporary root and runs the unpacked
# usr/bin/quelvara offscreen with a fresh HOME, in English and in French: it must find its
# prefix, manual, translation and pictures folder below that root and end with status 0 on
# SIGTERM. Any finding fails the run.
#
#     bash tools/test-package.sh [CMAKE OPTIONS]
# BUILD_DIR=DIR moves the build (default build-deb); the options are given to cmake, for
# example -DQUELVARA_QT=6 for the package built against Qt 6.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${BUILD_DIR:-build-deb}
jobs=${JOBS:-$(nproc)}

fail() {
    echo "*** package test: $*" >&2
    exit 1
}

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DQUELVARA_TESTS=OFF "$@"
cmake --build "$dir" -j"$jobs"
rm -f "$dir"/quelvara_*.deb
(cd "$dir" && cpack -G DEB)
debs=("$dir"/quelvara_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package in $dir, found: ${debs[*]}"
deb=${debs[0]}
echo "-- package: $deb"

if command -v lintian >/dev/null; then
    # Errors and warnings fail the run; the informational tags are printed only.
    lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings for $deb"
    echo "-- lintian: no error, no warning"
else
    echo "-- lintian is not installed (Debian: lintian): package not checked"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg-deb -x "$deb" "$root"

if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$root/usr/share/applications/quelvara.desktop" 2>&1) ||
        fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
fi
if command -v appstreamcli >/dev/null; then
    # Pedantic notes fail as well: the metadata and the tree it describes must be clean.
    out=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) || fail "appstreamcli: $out"
    if grep -qE '^[A-Z]: ' <<<"$out"; then fail "appstreamcli: $out"; fi
fi

# Runs the unpacked program with LANG=$1 and a fresh HOME until it is ready, ends it with
# SIGTERM and checks it ended with status 0 after its last line. The log is left in
# $work/log-$1.
run_unpacked() {
    local lang=$1 log=$work/log-$1 home=$work/home-$1 pid status=0 waited=0
    mkdir "$home"
    env -i PATH="$PATH" HOME="$home" LANG="$lang" LC_ALL="$lang" QT_QPA_PLATFORM=offscreen \
        QUELVARA_LOG_LEVEL=high "$root/usr/bin/quelvara" >"$log" 2>"$log.err" &
    pid=$!
    until grep -q -- '-- Application is now ready and running...' "$log"; do
        kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; fail "$lang: ended before it was ready: $(cat "$log" "$log.err")"; }
        [ $waited -lt 600 ] || { kill -KILL "$pid"; fail "$lang: not ready after 60 s: $(cat "$log")"; }
        sleep 0.1
        waited=$((waited + 1))
    done
    kill -TERM "$pid"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$lang: status $status after SIGTERM: $(cat "$log" "$log.err")"
    [ "$(tail -n 1 "$log" | sed 's/^\[[0-9:]*\] //')" = "-- That's all folks!" ] ||
        fail "$lang: the log does not end with its last line: $(cat "$log")"
}

# The log holds the line `text` (time stamp and indentation removed). grep reads all of
# its input: with -q it could stop early and fail sed with SIGPIPE (pipefail).
logged() {
    sed 's/^\[[0-9:]*\] *//' "$2" | grep -xF -- "$1" >/dev/null ||
        fail "$(basename "$2"): no line '$1' in: $(cat "$2")"
}

for lang in C.UTF-8 fr_FR.UTF-8; do
    run_unpacked "$lang"
    log=$work/log-$lang
    logged "Found prefix: $root/usr/bin/../" "$log"
    logged "Manual path is: $root/usr/share/doc/quelvara/manual.html" "$log"
    logged "Installed pictures path is: $root/usr/bin/../share/quelvara/pics/" "$log"
done
logged "Translation is: :/translations/quelvara_fr.qm" "$work/log-fr_FR.UTF-8"
# Any other language gets the English texts, from the English translation.
logged "Translation is: :/translations/quelvara_en.qm" "$work/log-C.UTF-8"
echo "-- unpacked package: prefix, manual, French translation and pictures found; SIGTERM ends with 0"
