#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The cost of one scripted game (four answers from a pipe): wall time per
# game over many runs, and instructions per game counted by callgrind,
# beside those of the same game as a plain C program (plain_c_game.c).
# Reports only; it asserts nothing.
#
# Usage: bench/game_cost.sh [path/to/pile_trick] [runs, default 1000]
set -euo pipefail
exe=${1:-build/pile_trick}
runs=${2:-1000}
answers='1\n2\n3\n4\n'
[ -x "$exe" ] || { echo "no $exe: build it first (see the README)" >&2; exit 1; }

start=$(date +%s%N)
for ((i = 0; i < runs; i++)); do
  printf '%b' "$answers" | "$exe" > /dev/null || true
done
end=$(date +%s%N)
echo "wall time per game: $(( (end - start) / runs / 1000 )) us (over $runs games)"

# Instructions of one game, start-up and all, as callgrind counts them.
instructions() {
  local out
  out=$(mktemp)
  printf '%b' "$answers" | valgrind --tool=callgrind --callgrind-out-file="$out" "$1" > /dev/null 2>&1 || true
  sed -n 's/^summary: //p' "$out"
  rm -f "$out"
}

if ! command -v valgrind > /dev/null; then
  echo "instructions per game: valgrind not installed (apt-get install valgrind)"
  exit 0
fi
ours=$(instructions "$exe")
echo "instructions per game: $ours"
# The same game as a plain C program, built here with the system's C
# compiler, for comparison; only for a program built for this machine.
plain=$(mktemp)
trap 'rm -f "$plain"' EXIT
if ${CC:-cc} -O2 -o "$plain" "$(dirname "$0")/plain_c_game.c" 2> /dev/null; then
  base=$(instructions "$plain")
  echo "instructions per game of plain C: $base (pile_trick: $(awk -v a="$ours" -v b="$base" 'BEGIN { printf "%.3f", a / b }') times as many)"
fi
