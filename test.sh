#!/usr/bin/env bash
# Builds everything and runs every test: once in a normal build, then the unit
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBRINEHOLD_SANITIZE=ON
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
   LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp" \
   ctest -L unit --output-on-failure -j"$jobs" --timeout 600)

# The random soak again in the sanitizer build: the console and the module
# built with ASan and UBSan, LeakSanitizer at each run's end. There its four
# seeds run 25,000 ticks each, side by side (some minutes).
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
   LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp" \
   ctest -R '^Soak\.' --output-on-failure -j"$jobs" --timeout 1800)
