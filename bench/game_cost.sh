#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The cost of one scripted game (four answers from a pipe): wall time per
# game over many runs, and instructions per game counted by callgrind.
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
  printf "$answers" | "$exe" > /dev/null || true
done
end=$(date +%s%N)
echo "wall time per game: $(( (end - start) / runs / 1000 )) us (over $runs games)"

if command -v valgrind > /dev/null; then
  out=$(mktemp)
  printf "$answers" | valgrind --tool=callgrind --callgrind-out-file="$out" "$exe" > /dev/null 2>&1 || true
  instructions=$(sed -n 's/^summary: //p' "$out")
  rm -f "$out"
  echo "instructions per game: $instructions"
else
  echo "instructions per game: valgrind not installed (apt-get install valgrind)"
fi
