#!/usr/bin/env bash
# Renders the program's icon into ui/icons/quelvara-<size>.png (see render-app-icon.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -fPIC -O1 tools/render-app-icon.cpp -o "$work/render-app-icon" $(pkg-config --cflags --libs Qt5Gui)
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work "$work/render-app-icon" ui/icons
