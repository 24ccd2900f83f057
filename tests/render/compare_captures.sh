#!/usr/bin/env bash
# Compares the frames two builds capture, byte for byte, each build's console
# running its own title folder headless in the tests' environment:
#   - the start-up screens: the legal page (tick 30), the two logos (100,
#     160) and the title (200);
#   - level 6 played by tests/world/level_run_6.txt, at five ticks;
#   - a round of the Lantern Gadget, at four ticks;
#   - the geometry lesson the round's hint opens in the tutorial module, at
#     four ticks, and the round after it.
# The inputs of the last three (script, starting profile folder, options,
# ticks) are written by NEW_BUILD_DIR/bin/capture_runs, so both builds play
# exactly the same. A change to how frames reach the screen must leave these
# files identical.
#   tests/render/compare_captures.sh BASE_BUILD_DIR NEW_BUILD_DIR [KEEP_DIR]
# With --window, the same build headless and in a window (under xvfb-run when
# no display is set): the start-up screens, the title after 300 still ticks
# (tick 500) and the three scripted runs must be identical too.
#   tests/render/compare_captures.sh --window BUILD_DIR [KEEP_DIR]
# With --in-window, BASE_BUILD_DIR headless against NEW_BUILD_DIR in a window,
# every run.
#   tests/render/compare_captures.sh --in-window BASE_BUILD_DIR NEW_BUILD_DIR [KEEP_DIR]
# A window plays the scripted runs on the headless run's clock
# (--virtual-clock), so that it shows the same frames at the same ticks; with
# --window the start-up screens run on the real clock (a loaded machine can
# make a logo's fade late by a tick), with --in-window on the virtual one too.
# KEEP_DIR keeps the captures (base/ and new/ or headless/ and window/).
set -euo pipefail
window=0
if [ "${1:-}" = --window ]; then
  window=1
  shift
  if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 --window BUILD_DIR [KEEP_DIR]" >&2
    exit 2
  fi
  set -- "$1" "$1" "${2:-}"
elif [ "${1:-}" = --in-window ]; then
  window=2
  shift
  if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 --in-window BASE_BUILD_DIR NEW_BUILD_DIR [KEEP_DIR]" >&2
    exit 2
  fi
elif [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BASE_BUILD_DIR NEW_BUILD_DIR [KEEP_DIR]" >&2
  exit 2
fi
export LIBGL_ALWAYS_SOFTWARE=1 MESA_LOADER_DRIVER_OVERRIDE=llvmpipe
if [ -n "${3:-}" ]; then
  work=$3
  mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
if [ $window = 1 ]; then
  sides=(headless window)
else
  sides=(base new)
fi
new=$(cd "$2" && pwd)

# runs: name, then the folder capture_runs wrote for it (empty for the boot)
runs=(boot)
boot_ticks=(30 100 160 200)
if [ $window != 0 ]; then
  boot_ticks+=(500)
fi
"$new/bin/capture_runs" "$work/inputs"
runs+=(level6 gadget lesson)

# run_console SIDE BASE NEW ARGS...: the console of that side's build, with
# the options of that side
run_console() {
  local side=$1
  shift
  local build
  build=$([ "$side" = base ] && echo "$1" || echo "$2")
  shift 2
  build=$(cd "$build" && pwd)
  if [ "$side" = window ] || { [ "$side" = new ] && [ $window = 2 ]; }; then
    if [ -n "${DISPLAY:-}" ]; then
      "$build/bin/console" "$@" "$build/title"
    else
      xvfb-run -a -s "-screen 0 640x480x24" "$build/bin/console" "$@" "$build/title"
    fi
  else
    "$build/bin/console" --headless "$@" "$build/title"
  fi
}

base_dir=$1
new_dir=$2
status=0
for run in "${runs[@]}"; do
  for side in "${sides[@]}"; do
    out="$work/${sides[0]}/$run"
    [ "$side" = "${sides[1]}" ] && out="$work/${sides[1]}/$run"
    mkdir -p "$out"
    args=()
    if [ "$run" = boot ]; then
      ticks=("${boot_ticks[@]}")
      last=${ticks[${#ticks[@]}-1]}
      args+=(--frames $((last + 1)) --profile-dir "$out/profiles")
      if [ "$side" = new ] && [ $window = 2 ]; then
        args+=(--virtual-clock)
      fi
    else
      mapfile -t ticks <"$work/inputs/$run/ticks"
      mapfile -t options <"$work/inputs/$run/options"
      rm -rf "$out/profiles"
      cp -r "$work/inputs/$run/profiles" "$out/profiles"
      args+=("${options[@]}" --profile-dir "$out/profiles" --input "$work/inputs/$run/input.txt")
      if [ "$side" = window ] || { [ "$side" = new ] && [ $window = 2 ]; }; then
        args+=(--virtual-clock)
      fi
    fi
    for t in "${ticks[@]}"; do
      args+=(--capture "$t:$out/$t.png")
    done
    run_console "$side" "$base_dir" "$new_dir" "${args[@]}" >"$out/console.log" 2>&1 || true
  done
  for t in "${ticks[@]}"; do
    a="$work/${sides[0]}/$run/$t.png"
    b="$work/${sides[1]}/$run/$t.png"
    if [ ! -s "$a" ] || [ ! -s "$b" ]; then
      echo "$run tick $t: MISSING"
      status=1
    elif cmp -s "$a" "$b"; then
      echo "$run tick $t: identical"
    else
      echo "$run tick $t: DIFFERENT"
      status=1
    fi
  done
done
exit $status
