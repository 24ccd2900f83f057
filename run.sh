#!/usr/bin/env bash
# Builds everything, writes the sample data and starts the game: in a window
# when a display is available, else headless for a few seconds with a captured
# frame (build/capture.png). Extra arguments go to the console.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/console "$@" build/title
else
  echo "run.sh: no display; running headless for 300 ticks, frame 299 -> build/capture.png"
  exec build/bin/console --headless --frames 300 --capture 299:build/capture.png "$@" build/title
fi
