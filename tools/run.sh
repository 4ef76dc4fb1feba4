#!/usr/bin/env bash
# Builds a release build of Quelvara and starts it: on the user's display, or on a
# virtual X display when there is none.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./build-release/quelvara
fi
echo "No display found: starting Quelvara on a virtual X display (xvfb-run); end it with Ctrl+C."
exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build-release/quelvara
