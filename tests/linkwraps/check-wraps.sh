#!/usr/bin/env bash
# Every link-time wrap the tests' build files name (-Wl,--wrap=SYMBOL) must
# still be a function defined in one of the project's libraries. The linker
# takes a wrap of a symbol that no longer exists without a word (after a
# signature change the mangled name differs), and the test that relied on it
# would then watch nothing.
#
#   check-wraps.sh SOURCE_DIR LIBRARY...
set -euo pipefail
src=$1
shift
# A wrap of a C library function (the save tests' open and fread) must name
# one the C library the project links against defines.
libc=
for lib in "$@"; do
    libc=$(ldd "$lib" 2>/dev/null | awk '$1 ~ /^libc\.so/ {print $3; exit}' || true)
    [ -z "$libc" ] || break
done
defined=$({
    for lib in "$@"; do nm --defined-only "$lib" 2>/dev/null; done
    [ -z "$libc" ] || nm -D --defined-only "$libc" 2>/dev/null | sed 's/@.*//'
} | awk '$2 ~ /^[TtWi]$/ {print $3}' | sort -u)
wraps=$(grep -rhoE --include=CMakeLists.txt --include='*.cmake' -e '--wrap=[A-Za-z0-9_]+' "$src/tests" |
        sed 's/--wrap=//' | sort -u)
[ -n "$wraps" ] || { echo "check-wraps: no wrap found under $src/tests"; exit 1; }
missing=0
checked=0
for sym in $wraps; do
    checked=$((checked + 1))
    if ! grep -qxF -- "$sym" <<<"$defined"; then
        where=$(grep -rlE --include=CMakeLists.txt --include='*.cmake' -e "--wrap=$sym([^A-Za-z0-9_]|\$)" "$src/tests" | tr '\n' ' ')
        echo "check-wraps: $sym (wrapped in $where) is defined in none of: $*"
        missing=$((missing + 1))
    fi
done
echo "check-wraps: $checked wrapped symbols, $missing missing"
[ "$missing" -eq 0 ]
