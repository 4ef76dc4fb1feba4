#!/usr/bin/env bash
# Builds Quelvara and runs the whole test suite headless, through the presets of
# CMakePresets.json: the include check and the format check; a normal build (dev); a build with
# AddressSanitizer and UndefinedBehaviorSanitizer where any report fails (dev-asan); the
# core library and its tests built without Qt Widgets (dev-core); then the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
python3 tools/check-includes.py
bash tools/check-format.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
jobs=${JOBS:-$(nproc)}
for preset in dev dev-asan dev-core; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j"$jobs"
    ctest --preset "$preset" -j"$jobs"
done
# Every fuzz target for 30 seconds; a crash, hang or sanitizer report fails the run.
bash tools/fuzz.sh 30
# The Debian package: lintian, then the unpacked program.
bash tools/test-package.sh
# The suite and the package built against Qt 6.
bash tools/test-qt6.sh
