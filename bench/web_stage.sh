#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# How long the web page's browser tests take, engine by engine: for each
# engine found, its cases run alone by ctest (as many at once as CI runs,
# one per core by default), and the wall time they took, with the sum of
# the cases' own times.  The page and its tests must be built first (the
# web preset).  Reports only; it asserts nothing.
#
# Usage: bench/web_stage.sh [build folder, default build-web] [cases at once]
set -euo pipefail
build=${1:-build-web}
jobs=${2:-$(nproc)}
[ -f "$build/CTestTestfile.cmake" ] || { echo "no tests in $build: build the web preset first" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The tools the cases share, fetched once, outside the times.
ctest --test-dir "$build" -R '^Web\.Tools$' > /dev/null
for engine in chromium firefox webkit; do
  listed=$(ctest --test-dir "$build" -N -R "^Web\\.$engine\\." | grep -c 'Test *#' || true)
  [ "$listed" -gt 0 ] || { echo "$engine: no cases (its browser was not found)"; continue; }
  started=$(date +%s%N)
  status=0
  ctest --test-dir "$build" -j "$jobs" -R "^Web\\.$engine\\." -FA '^Web\.Tools$' > "$log" 2>&1 || status=$?
  took=$((($(date +%s%N) - started) / 1000000000))
  # ctest's own line for each test: "1/9 Test #2: ... Passed   12.34 sec".
  summed=$(sed -n 's/.* Test *#.* \([0-9.]*\) sec$/\1/p' "$log" | awk '{ s += $1 } END { printf "%.0f", s }')
  printf '%s: %d tests in %d s with %d at once, %s s of tests in all%s\n' "$engine" "$listed" \
    "$took" "$jobs" "$summed" "$([ "$status" -eq 0 ] || echo ', SOME FAILED')"
done
