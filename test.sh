#!/usr/bin/env bash
# Builds everything and runs every test: once in a normal build, then the unit
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, the random
# soak in that build, and the loaders' libFuzzer targets in a third one.
#
# The playthrough (one test that plays the whole story, many minutes on one
# core) starts as soon as the normal build is done and runs beside all the
# rest; its result is waited for at the end. Each step prints how long the
# run has taken so far.
#
# BRINEHOLD_JOBS=N ./test.sh: at most N jobs at once (compilers, tests,
# libFuzzer targets); default the number of cores. The playthrough's two
# tests take two of them (one when N is 1 or 2) while it runs; the steps
# beside it share the rest.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=${BRINEHOLD_JOBS:-$(nproc)}
case "$jobs" in
  '' | *[!0-9]* | 0) echo "test.sh: BRINEHOLD_JOBS must be a positive number, not '$jobs'" >&2; exit 2 ;;
esac
playthrough_jobs=$(( jobs >= 3 ? 2 : 1 ))
beside=$(( jobs > playthrough_jobs ? jobs - playthrough_jobs : 1 ))
start=$SECONDS
took() { echo "==== test.sh: $1 after $((SECONDS - start)) s"; }

# Every source file as .clang-format lays it out (names each one that is not).
BRINEHOLD_JOBS=$jobs tools/check-format.sh
took "format check"

# Every build here treats a compiler warning as an error, so a warning never
# slips in unseen; CMakeLists.txt does not, so that a user's newer compiler,
# which may warn where this one does not, still builds the game.
werror=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$werror"
cmake --build build -j"$jobs"
took "normal build"

(cd build && exec ctest -R '^Playthrough\.' -j"$playthrough_jobs" --output-on-failure --timeout 5400 >playthrough.log 2>&1) &
playthrough=$!
trap 'kill "$playthrough" 2>/dev/null || true' EXIT

(cd build && ctest -E '^Playthrough\.' --output-on-failure -j"$beside" --timeout 600)
took "normal tests (the playthrough still running)"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRINEHOLD_SANITIZE=ON "$werror"
cmake --build build-asan -j"$beside"
took "sanitizer build"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
   LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp" \
   ctest -L unit --output-on-failure -j"$beside" --timeout 600)
took "sanitizer unit tests"

# The random soak again in the sanitizer build: the console and the module
# built with ASan and UBSan, LeakSanitizer at each run's end. There its four
# seeds run 25,000 ticks each, side by side (some minutes).
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
   LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp" \
   ctest -R '^Soak\.' --output-on-failure -j"$beside" --timeout 1800)
took "soak"

# ---- The loaders' libFuzzer targets (tests/fuzz/run-libfuzzer.sh): a third
# build folder, build-fuzz, with clang; each target its CI budget of 20 000
# runs, as many at a time as the other steps get, over the sample data of
# build/. ----
tests/fuzz/run-libfuzzer.sh --warnings-as-errors --jobs "$beside" --data build
took "libFuzzer targets"
# ---- end of the libFuzzer targets ----

status=0
wait "$playthrough" || status=$?
trap - EXIT
cat build/playthrough.log
took "playthrough"
exit "$status"
