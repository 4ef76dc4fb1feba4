#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for the given number of seconds (default 30), all at once. Any crash,
# hang or sanitizer report fails the run; the finding is kept under build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
bash tools/deps.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null  # build-fuzz: clang, QUELVARA_FUZZ=ON, no tests
targets=$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
cmake --build build-fuzz -j"$(nproc)" --target $targets
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/findings
pids=()
for t in $targets; do
    corpus=build-fuzz/corpus/${t#fuzz_}
    mkdir -p "$corpus"
    seeds=fuzz/corpus/${t#fuzz_}
    [ -d "$seeds" ] || seeds=
    ( ./build-fuzz/fuzz/$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
          -max_len=4096 -artifact_prefix=build-fuzz/findings/$t- "$corpus" $seeds \
          >build-fuzz/$t.log 2>&1 && echo "$t: ok" ) || { echo "$t: FAILED"; tail -n 40 build-fuzz/$t.log; exit 1; } &
    pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
