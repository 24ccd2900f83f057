#!/usr/bin/env bash
# Checks every C++ source file of the project against .clang-format
# (clang-format 14) and names each file that differs. To format a file:
#   clang-format-14 -i FILE
# Tables of records stay one record a line between
# "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
fmt=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$fmt" ] || { echo "check-format: clang-format 14 is not installed (tools/install-deps.sh installs it)" >&2; exit 1; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.cc' '*.hpp')
jobs=${BRINEHOLD_JOBS:-$(nproc)}
# Each file is checked on its own; a file that differs is named.
mapfile -t differ < <(printf '%s\0' "${files[@]}" |
    xargs -0 -P "$jobs" -n 1 sh -c '"$0" --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$fmt" | sort)
if [ ${#differ[@]} -ne 0 ]; then
    echo "check-format: ${#differ[@]} of ${#files[@]} files differ from .clang-format:"
    printf '  %s\n' "${differ[@]}"
    exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
