#!/usr/bin/env bash
# The whole test suite built against Qt 6 (-DQUELVARA_QT=6, in build-qt6), warnings as
# errors, then its Debian package checked and run unpacked like the Qt 5 one. The
# sanitizer build and the fuzz targets stay on Qt 5 (tools/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-qt6 -DQUELVARA_QT=6 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-qt6 -j"$jobs"
ctest --test-dir build-qt6 --output-on-failure --no-tests=error -j"$jobs"
BUILD_DIR=build-deb-qt6 bash tools/test-package.sh -DQUELVARA_QT=6
