#!/usr/bin/env bash
# Rewrites tests/datagen/digests.txt, the SHA-256 of every file the generator
# writes, which the test Datagen.WritesTheRecordedBytes compares a fresh run
# against. Run it after a change that means to alter generated content, and
# commit the new list with that change:
#
#   tools/update-digests.sh [DATAGEN]      (default: build/bin/datagen)
#   cmake --build build --target datagen_digests   (the same, from the build)
set -euo pipefail
cd "$(dirname "$0")/.."
datagen=${1:-build/bin/datagen}
out=tests/datagen/digests.txt
tmp=$(mktemp -d "${TMPDIR:-/tmp}/datagen-digests-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

"$datagen" --platform-dir "$tmp/platform" "$tmp/title" >/dev/null
(cd "$tmp" && find . -type f -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum) >"$out"
echo "$out: $(wc -l <"$out") files"
