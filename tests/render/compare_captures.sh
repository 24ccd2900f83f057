#!/usr/bin/env bash
# Compares the start-up screens two builds capture, byte for byte: the legal
# page (tick 30), the two logos (100, 160) and the title (200), each build's
# console running its own title folder headless in the tests' environment.
# A change to how frames reach the screen must leave these files identical.
#   tests/render/compare_captures.sh BASE_BUILD_DIR NEW_BUILD_DIR
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BASE_BUILD_DIR NEW_BUILD_DIR" >&2
  exit 2
fi
export LIBGL_ALWAYS_SOFTWARE=1 MESA_LOADER_DRIVER_OVERRIDE=llvmpipe
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ticks=(30 100 160 200)
for side in base new; do
  build=$([ "$side" = base ] && echo "$1" || echo "$2")
  build=$(cd "$build" && pwd)
  mkdir -p "$work/$side"
  args=()
  for t in "${ticks[@]}"; do
    args+=(--capture "$t:$work/$side/$t.png")
  done
  "$build/bin/console" --headless --frames 201 "${args[@]}" "$build/title" >"$work/$side.log" 2>&1
done
status=0
for t in "${ticks[@]}"; do
  if cmp -s "$work/base/$t.png" "$work/new/$t.png"; then
    echo "tick $t: identical"
  else
    echo "tick $t: DIFFERENT"
    status=1
  fi
done
exit $status
