#!/usr/bin/env bash
# Interaction benchmarks of Quelvara, each beside its floor measured in the same run.
#
#   bash bench/interaction.sh [extra QtTest options, e.g. -median 5]
#
# Builds the QtTest benchmark programs bench/bench_*.cpp in build-bench (BUILD_DIR
# overrides), runs each on the offscreen platform (median of 3 measurements by default)
# and prints one line per handler row: its time per iteration, the time of its floor, the
# ratio and whether it meets the goal (ratio <= 1.5 and time <= 16 ms). Exits non-zero when
# a program fails (not when a goal is missed).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
programs=(table slider list filters chart formula range filterset filterlist)
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-median 3)

echo "== building in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUELVARA_BENCH=ON >/dev/null
targets=()
for p in "${programs[@]}"; do targets+=(--target "bench_$p"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}" >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/quelvara-interaction.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

for p in "${programs[@]}"; do
    echo "== bench_$p"
    if ! "$build/bench/bench_$p" "${options[@]}" -o "$work/$p.csv,csv" -o "$work/$p.txt,txt" \
        >"$work/$p.out" 2>&1; then
        cat "$work/$p.txt" "$work/$p.out" >&2 || true
        echo "interaction.sh: bench_$p failed" >&2
        exit 1
    fi
done

# CSV rows: "function","tag","WalltimeMilliseconds",value,total,iterations. Tags hold no
# double quote; a floor's tag is its handler's tag followed by " [floor]".
echo
for p in "${programs[@]}"; do cat "$work/$p.csv"; done | awk '
    BEGIN {
        name["layoutChange"] = "cbxLayoutChange"; name["hover"] = "pnElmMouseMove"
        name["fillList"] = "FillList"; name["applyFilters"] = "ApplyFilters"
        name["rebuild"] = "chart rebuild"; name["analyse254"] = "AnalyseFormula"
        name["applyRange"] = "ApplyRange"; name["loadFilterSet"] = "FilterSet::Load"
        name["showFilterList"] = "filter dump window"
        suffix = " [floor]"
    }
    /^"/ {
        line = substr($0, 2)
        i = index(line, "\",\""); fn = substr(line, 1, i - 1); line = substr(line, i + 3)
        i = index(line, "\",\""); tag = substr(line, 1, i - 1); line = substr(line, i + 3)
        i = index(line, "\","); line = substr(line, i + 2)
        split(line, f, ","); value = f[1] + 0
        isFloor = length(tag) > length(suffix) && substr(tag, length(tag) - length(suffix) + 1) == suffix
        if (isFloor) {
            floor[fn SUBSEP substr(tag, 1, length(tag) - length(suffix))] = value
        } else {
            key = fn SUBSEP tag; order[++n] = key; time[key] = value
            label[key] = (fn in name ? name[fn] : fn) ": " tag
        }
    }
    END {
        printf "%-72s %11s %11s %8s  %s\n", "handler", "time ms", "floor ms", "ratio", "goal"
        met = 0
        for (k = 1; k <= n; ++k) {
            key = order[k]
            if (!(key in floor)) { printf "%-72s %11.4f %11s\n", label[key], time[key], "-"; continue }
            ratio = floor[key] > 0 ? time[key] / floor[key] : 0
            ok = ratio <= 1.5 && time[key] <= 16
            met += ok
            why = ok ? "met" : (time[key] > 16 ? "missed (> 16 ms)" : "missed (ratio)")
            printf "%-72s %11.4f %11.4f %8.2f  %s\n", label[key], time[key], floor[key], ratio, why
        }
        printf "\n%d of %d rows meet the goal (time <= 1.5 x floor and <= 16 ms)\n", met, n
    }'
