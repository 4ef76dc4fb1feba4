#!/usr/bin/env bash
# Remakes the pictures of the program in doc/screenshots/ (each tab of the main window and
# the tool windows, at 1x and 2x; see tools/screenshots/render.cpp). Builds the renderer
# through a preset: `release` by default, or the one given (`dev`). The pictures in
# doc/screenshots/ are replaced only when both runs succeeded.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
bash tools/deps.sh fonts-dejavu-core # the pictures are drawn in DejaVu Sans
cmake --preset "$preset"
cmake --build --preset "$preset" -j"${JOBS:-$(nproc)}" --target quelvara_screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for scale in 1 2; do
    "./build-$preset/tools/screenshots/quelvara_screenshots" --scale "$scale" "$work"
done
mkdir -p doc/screenshots
rm -f doc/screenshots/*.png
cp "$work"/*.png doc/screenshots/
ls -l doc/screenshots/
