#!/bin/bash
# The blind players' table: every regular level and boss, each player, five
# seeds, six runs at a time (one gtest process a level and player). Prints
# one line a level and player: each seed's verdict and the tick the level
# ended on (W won, D defeated first, L not ended; then s for a standstill, h
# when one of them left an enemy waiting where a child cannot see it or get
# to it, z for a hero standing with no life left).
#   tests/world/blind_table.sh [BUILD] [OUT]
# BLIND_LEVELS, BLIND_PLAYERS, BLIND_SEEDS and BLIND_JOBS narrow or widen it.
set -eu
build=${1:-build}
out=${2:-${TMPDIR:-/tmp}/blind-table}
levels=${BLIND_LEVELS:-"6 7 8 11 12 13 16 17 18 21 22 23 26 27 28 9 14 19 24 30"}
players=${BLIND_PLAYERS:-"mash6 mash9 mash14 mash17 child turner"}
seeds=${BLIND_SEEDS:-"1 2 3 4 5"}
jobs=${BLIND_JOBS:-6}
export MESA_SHADER_CACHE_DISABLE=true
mkdir -p "$out/runs"
# The long runs first, so the last ones to finish are short.
order=""
for p in $players; do
    case $p in mash6) order="$p $order" ;; *) order="$order $p" ;; esac
done
for p in $order; do
    for l in $levels; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
            wait -n || true
        done
        BLIND_LEVELS=$l BLIND_PLAYERS=$p BLIND_SEEDS="$seeds" BLIND_OUT="$out/runs" \
            "$build/bin/world_blind_e2e_tests" --gtest_also_run_disabled_tests --gtest_filter='BlindTable.*' \
            2>/dev/null | grep '^ROW' > "$out/rows-$l-$p.txt" &
    done
done
wait
for l in $levels; do
    for p in $players; do
        f="$out/rows-$l-$p.txt"
        [ -f "$f" ] || continue
        line=$(awk '{
            r = ($7 == "won") ? "W" : (($13 > 0) ? "D" : "L");
            if ($15 > 0) r = r "s";
            if ($17 != 0) r = r "h";
            if ($19 > 0) r = r "z";
            printf "%s/%s ", r, $11
        }' "$f")
        echo "level $l $p: $line"
    done
done
