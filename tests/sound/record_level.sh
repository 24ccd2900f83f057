#!/usr/bin/env bash
# Records what a window run sends to the sound device while level 12 is
# fought: the console in a window (under xvfb-run when no display is set) on
# the real clock, with SDL's disk audio driver writing the mixed sound to a
# file, from a save whose furthest level is 12, playing the menus to it and
# then tests/sound/level_12_fight.txt (about 165 s). Then prints the
# full-scale samples and their bursts, the peak, and the song's passages
# played beside its file (level_recording stats).
#   tests/sound/record_level.sh BUILD_DIR OUT_DIR [CONSOLE_BUILD_DIR]
# BUILD_DIR gives the run's inputs, the title and the platform folder;
# CONSOLE_BUILD_DIR, when given, another build (an earlier commit's) whose
# console and platform library play the same run. OUT_DIR keeps the
# recording (sound.raw: stereo at 44.1 kHz, float or 16-bit as the mixer
# opened it), the audio and learning logs, the console's output and stats.txt.
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BUILD_DIR OUT_DIR [CONSOLE_BUILD_DIR]" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
console=$(cd "${3:-$1}" && pwd)/bin/console

rm -rf "$out/inputs" "$out/profiles"
"$build/bin/level_recording" inputs "$out/inputs"
cp -r "$out/inputs/profiles" "$out/profiles"
mapfile -t options <"$out/inputs/options"

# Mesa's software renderer, as the tests draw; its shader cache is not kept.
export LIBGL_ALWAYS_SOFTWARE=1 MESA_LOADER_DRIVER_OVERRIDE=llvmpipe MESA_SHADER_CACHE_DISABLE=true
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/sound.raw"
args=("${options[@]}" --profile-dir "$out/profiles" --input "$out/inputs/input.txt"
  --platform-dir "$build/platform" --log "$out/log.jsonl" --audio-log "$out/audio.jsonl" "$build/title")
if [ -n "${DISPLAY:-}" ]; then
  "$console" "${args[@]}" >"$out/console.txt" 2>&1
else
  xvfb-run -a -s "-screen 0 640x480x24" "$console" "${args[@]}" >"$out/console.txt" 2>&1
fi
"$build/bin/level_recording" stats "$out/sound.raw" "$out/audio.jsonl" | tee "$out/stats.txt"
