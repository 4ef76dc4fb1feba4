#!/usr/bin/env bash
# The whole test suite built against Qt 6 (the dev-qt6 preset: -DQUELVARA_QT=6, in
# build-dev-qt6), warnings as errors, then its Debian package checked and run unpacked like the Qt 5 one. The
# sanitizer build and the fuzz targets stay on Qt 5 (tools/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
cmake --preset dev-qt6
cmake --build --preset dev-qt6 -j"$jobs"
ctest --preset dev-qt6 -j"$jobs"
BUILD_DIR=build-deb-qt6 bash tools/test-package.sh -DQUELVARA_QT=6
