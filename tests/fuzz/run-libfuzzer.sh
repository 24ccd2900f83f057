#!/usr/bin/env bash
# Configures and builds the libFuzzer folder (build-fuzz, clang) and runs
# every loader target, nproc at a time, failing if any target reports a
# crash, hang, out-of-memory or sanitizer report.
#
#   tests/fuzz/run-libfuzzer.sh                 the CI budget: 20 000 runs a target
#   tests/fuzz/run-libfuzzer.sh --long          10 minutes a target
#   tests/fuzz/run-libfuzzer.sh --jobs 8 layer font    some targets, 8 at a time
#
# --warnings-as-errors: the builds it makes stop on a compiler warning
# (./test.sh passes it); without it a folder keeps what it was configured with.
# --data DIR: the normal build folder whose generated sample data (DIR/title)
# the targets read and seed their corpora from (default build/; its
# sample_data target is built when the data is missing). Each target's
# corpus is build-fuzz/corpus/<target>/: every generated file of its kind,
# its own seed records, its regression files (tests/fuzz/regressions/<target>/)
# and what earlier runs added. Logs and crash files go to
# build-fuzz/runs/<target>/; a crash is minimised there as minimised-*, the
# file to copy to tests/fuzz/regressions/<target>/ once the loader is mended.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fuzz="$root/build-fuzz"
data="$root/build"
jobs=$(nproc)
budget=(-runs=20000)
targets=()
werror=()
while [ $# -gt 0 ]; do
  case "$1" in
    --long) budget=(-max_total_time=600) ;;
    --jobs) jobs=$2; shift ;;
    --data) data=$(cd "$2" && pwd); shift ;;
    --warnings-as-errors) werror=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON) ;;
    -h|--help) sed -n '2,19p' "$0"; exit 0 ;;
    *) targets+=("$1") ;;
  esac
  shift
done

if [ ! -d "$data/title/data" ] || [ ! -d "$data/platform/Tutorials/Art" ]; then
  cmake -S "$root" -B "$data" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${werror[@]+"${werror[@]}"}
  cmake --build "$data" --target sample_data -j"$jobs"
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRINEHOLD_LIBFUZZER=ON \
  -DBRINEHOLD_FUZZ_DATA_BUILD="$data" ${werror[@]+"${werror[@]}"} >/dev/null
cmake --build "$fuzz" -j"$jobs"
[ ${#targets[@]} -gt 0 ] || mapfile -t targets <"$fuzz/fuzz-targets.txt"

title="$data/title"
# The generated files of each target's kind.
generated() {
  case "$1" in
    layer|collision-layer) ls "$title"/data/*.LYR ;;
    tileset|ge-tileset) ls "$title"/data/*.TS8 ;;
    typeset) ls "$title"/data/*.TYP ;;
    scene) ls "$title"/data/*.SCN ;;
    anim|ge-anim) ls "$title"/data/*.ANM "$title"/data/*.AN8 ;;
    font) ls "$title"/data/*.DSFONT ;;
    meta.inf|game-meta.inf) echo "$title/meta.inf" ;;
    input-script) ls "$root"/tests/world/*.txt ;;
    png) find "$title/Tutorials" "$data/platform" -name '*.png' ;;
    ogg) ls "$title"/audio/*.ogg ;;
    lesson) find "$title/Tutorials" -name '*.json' ;;
  esac
}

run_one() {
  local name=$1 id=${1//[.-]/_}
  local corpus="$fuzz/corpus/$name" out="$fuzz/runs/$name"
  # Crash files of earlier runs stay until they are copied and deleted.
  mkdir -p "$corpus" "$out"
  rm -f "$out/log.txt" "$out/minimise.txt"
  generated "$name" | while read -r f; do cp -f "$f" "$corpus/"; done
  [ -d "$root/tests/fuzz/regressions/$name" ] && cp -f "$root/tests/fuzz/regressions/$name"/* "$corpus/" 2>/dev/null
  local bin="$fuzz/bin/fuzz_$id"
  # Leak checks stay on where no input is rejected through the engine's fatal
  # error (the game's, the platform's and the in-place readers). For the
  # engine's file readers they are off: in the game the fatal error ends the
  # process, and when it unwinds here instead, a constructor it cuts short
  # leaves what it had allocated through plain pointers (a font's sprite
  # names, its upload buffer) unreachable: artefacts of the unwinding, not
  # leaks of the game. Their normal paths are leak-checked by the soak.
  local leaks=1
  case "$name" in
    layer|collision-layer|tileset|ge-tileset|typeset|scene|anim|ge-anim|font) leaks=0 ;;
  esac
  export ASAN_OPTIONS=detect_leaks=$leaks:abort_on_error=1 LSAN_OPTIONS=suppressions="$root/tests/lsan.supp"
  (cd "$out" && BRINEHOLD_FUZZ_SEEDS="$corpus" "$bin" -seed=1 "${budget[@]}" -timeout=10 -rss_limit_mb=2048 \
     -close_fd_mask=1 -artifact_prefix="$out/" "$corpus" >"$out/log.txt" 2>&1)
  local status=$?
  if [ $status -ne 0 ]; then
    for crash in "$out"/crash-* "$out"/timeout-* "$out"/oom-* "$out"/leak-*; do
      [ -f "$crash" ] || continue
      (cd "$out" && "$bin" -minimize_crash=1 -runs=2000 -timeout=10 -exact_artifact_path="$out/minimised-$(basename "$crash")" \
         "$crash" >"$out/minimise.txt" 2>&1) || true
    done
    echo "FAIL $name (status $status): $out/log.txt"
    tail -n 30 "$out/log.txt"
    return 1
  fi
  echo "ok   $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$out/log.txt" | tail -1)"
}
export -f run_one generated
export root fuzz title data
export budget_s="${budget[*]}"

# The targets' scratch folders (data copies, profile folders) in memory
# where there is a tmpfs: the save and profile targets write and sync files
# on every input.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

start=$(date +%s)
failed=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'budget=($budget_s); run_one "$@"' _ {} || failed=1
echo "fuzz: ${#targets[@]} targets in $(( $(date +%s) - start )) s"
exit $failed
