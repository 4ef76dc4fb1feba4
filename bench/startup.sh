#!/usr/bin/env bash
# Start-up time and resident memory of Quelvara against the floor that Qt sets
# (bench/floor_main.cpp: a bare window of the same size with five tabs and 112 labels).
#
#   bash bench/startup.sh [PAIRS]        (PAIRS measured pairs, default 9, at least 7)
#
# Builds both programs in build-bench (BUILD_DIR overrides), starts a virtual X display on a
# free display number and runs floor, program, floor, program ... (one warm-up pair first,
# not counted), each with a fresh temporary HOME. For every run it takes the wall time from
# the start until the main window is mapped, reads VmRSS and VmHWM from
# /proc/PID/status two seconds later and ends the run with SIGTERM. It prints every run,
# the medians and the ratios program / floor, and exits non-zero when a run fails (not when
# a goal is missed).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
pairs=${1:-9}
settle=2      # seconds between the window being mapped and reading the memory
timeout_s=30  # a window that is not mapped by then fails the run
if ! [[ $pairs =~ ^[0-9]+$ ]] || [ "$pairs" -lt 7 ]; then
    echo "startup.sh: PAIRS must be a whole number of at least 7" >&2
    exit 2
fi

command -v Xvfb >/dev/null && command -v xwininfo >/dev/null && command -v xev >/dev/null &&
    command -v xdpyinfo >/dev/null ||
    bash "$root/tools/deps.sh" x11-utils

echo "== building in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUELVARA_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target quelvara quelvara_floor >/dev/null
floor_exe=$build/bench/quelvara_floor
program_exe=$build/quelvara

work=$(mktemp -d "${TMPDIR:-/tmp}/quelvara-startup.XXXXXX")
xvfb_pid=
xev_pid=
run_pid=
cleanup() {
    if [ -n "$run_pid" ]; then
        kill -KILL "$run_pid" 2>/dev/null || true
        wait "$run_pid" 2>/dev/null || true
    fi
    if [ -n "$xev_pid" ]; then
        kill -TERM "$xev_pid" 2>/dev/null || true
        wait "$xev_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A free display number: no lock file and no socket.
display=
for n in $(seq 90 199); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        display=$n
        break
    fi
done
[ -n "$display" ] || { echo "startup.sh: no free X display number" >&2; exit 1; }
export DISPLAY=:$display
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
xdpyinfo >/dev/null 2>&1 || { echo "startup.sh: Xvfb did not start" >&2; exit 1; }

now_us() { local t=${EPOCHREALTIME/./}; echo "${t#0}"; }

# The map events of the root's children, as xev prints them, line-buffered into a pipe the
# runs read: the time a line is read is within a fraction of a millisecond of the map.
mkfifo "$work/events"
stdbuf -oL xev -root -event substructure >"$work/events" 2>"$work/xev.log" &
xev_pid=$!
exec 3<"$work/events"
sleep 0.5 # xev selects the root's events before the first run starts

# Whether window $1 is a main window: at least 1000 x 600 (the floor's is 1029 x 620, the
# program's takes the size its font asks for, 1029 x 620 at a 12-pixel font).
main_size() {
    local info w h
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    [ "${w:-0}" -ge 1000 ] && [ "${h:-0}" -ge 600 ]
}

# The ids of the mapped top-level main windows.
mapped_windows() {
    local id
    for id in $(xwininfo -root -children 2>/dev/null | awk '/ [0-9]+x[0-9]+\+/ {print $1}'); do
        main_size "$id" || continue
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$id"
    done
}

# run KIND EXE: one run; sets RUN_LINE to "KIND start_ms rss_kb hwm_kb".
run() {
    local kind=$1 exe=$2 home t0 t1= line window status
    home=$(mktemp -d "$work/home.XXXXXX")
    mkdir -m 700 "$home/run"
    while read -r -t 0.05 -u 3 line; do :; done # events of earlier runs
    t0=$(now_us)
    HOME=$home XDG_RUNTIME_DIR=$home/run "$exe" >"$home/out.log" 2>&1 &
    run_pid=$!
    while [ -z "$t1" ]; do
        if read -r -t 0.2 -u 3 line; then
            [[ $line == MapNotify* ]] || continue
            local now
            now=$(now_us)
            read -r -t 1 -u 3 line || continue
            # "event 0x..., window 0x..., override NO": the window mapped.
            window=$(sed -n 's/.* window \(0x[0-9a-f]*\),.*/\1/p' <<<"$line")
            [ -n "$window" ] && main_size "$window" && t1=$now
            continue
        fi
        if ! kill -0 "$run_pid" 2>/dev/null; then
            echo "startup.sh: $kind ended before its window was mapped:" >&2
            cat "$home/out.log" >&2
            exit 1
        fi
        if [ $(($(now_us) - t0)) -gt $((timeout_s * 1000000)) ]; then
            echo "startup.sh: $kind: no window after ${timeout_s}s" >&2
            exit 1
        fi
    done
    sleep "$settle"
    status=$(cat "/proc/$run_pid/status")
    kill -TERM "$run_pid"
    wait "$run_pid" || true
    run_pid=
    # The next run must not see this window.
    while [ -n "$(mapped_windows)" ]; do sleep 0.01; done
    rm -rf "$home"
    RUN_LINE=$(awk -v kind="$kind" -v ms="$(((t1 - t0) / 1000)).$(printf '%03d' $(((t1 - t0) % 1000)))" '
        /^VmRSS:/ {rss = $2} /^VmHWM:/ {hwm = $2}
        END {printf "%s %s %d %d\n", kind, ms, rss, hwm}' <<<"$status")
}

echo "== display $DISPLAY, 1 warm-up pair, then $pairs pairs"
printf '%-8s %-8s %12s %10s %10s\n' pair run start-ms VmRSS-kB VmHWM-kB
results=$work/results.txt
: >"$results"
for i in $(seq 0 "$pairs"); do
    for kind in floor program; do
        exe=$floor_exe
        [ "$kind" = program ] && exe=$program_exe
        run "$kind" "$exe"
        line=$RUN_LINE
        label=$i
        [ "$i" -eq 0 ] && label=warm-up
        read -r _ ms rss hwm <<<"$line"
        printf '%-8s %-8s %12s %10s %10s\n' "$label" "$kind" "$ms" "$rss" "$hwm"
        [ "$i" -gt 0 ] && echo "$line" >>"$results"
    done
done

median() { # KIND COLUMN
    awk -v k="$1" -v c="$2" '$1 == k {print $c}' "$results" | sort -g |
        awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
fs=$(median floor 2) fr=$(median floor 3) fh=$(median floor 4)
ps=$(median program 2) pr=$(median program 3) ph=$(median program 4)
echo
echo "== medians of $pairs pairs"
awk -v fs="$fs" -v fr="$fr" -v fh="$fh" -v ps="$ps" -v pr="$pr" -v ph="$ph" 'BEGIN {
    printf "%-16s %12s %12s %12s\n", "", "start-up ms", "VmRSS kB", "VmHWM kB"
    printf "%-16s %12.1f %12d %12d\n", "floor", fs, fr, fh
    printf "%-16s %12.1f %12d %12d\n", "program", ps, pr, ph
    printf "%-16s %12.2f %12.2f %12.2f\n", "program / floor", ps / fs, pr / fr, ph / fh
    printf "goal start-up <= 1.25 x floor: %s; VmRSS <= 1.25 x floor: %s\n",
        (ps / fs <= 1.25 ? "met" : "missed"), (pr / fr <= 1.25 ? "met" : "missed")
}'
