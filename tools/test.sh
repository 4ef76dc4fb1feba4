#!/usr/bin/env bash
# Builds Quelvara and runs the whole test suite headless, twice: a normal build, and a
# build with AddressSanitizer and UndefinedBehaviorSanitizer where any report fails; then
# the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=$(nproc)
for cfg in build-test:-DQUELVARA_SANITIZE=OFF build-asan:-DQUELVARA_SANITIZE=ON; do
    dir=${cfg%%:*}
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${cfg#*:}"
    cmake --build "$dir" -j"$jobs"
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$jobs"
done
# Every fuzz target for 30 seconds; a crash, hang or sanitizer report fails the run.
bash tools/fuzz.sh 30
# The Debian package: lintian, then the unpacked program.
bash tools/test-package.sh
# The suite and the package built against Qt 6.
bash tools/test-qt6.sh
