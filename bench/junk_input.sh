#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Feeds pile_trick one huge line of junk, then four valid answers, and
# reports its peak memory and how long the run took.  The reader holds one
# character at a time, so the memory must stay flat whatever the size.
# Reports only; it asserts nothing.
#
# Usage: bench/junk_input.sh [path/to/pile_trick] [MiB of junk, default 256]
set -euo pipefail
exe=${1:-build/pile_trick}
mib=${2:-256}
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 1; }
[ -x "$exe" ] || { echo "no $exe: build it first (see the README)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

head -c $((mib * 1024 * 1024)) /dev/zero | tr '\0' 'x' > "$work/input"
printf '\n1\n2\n3\n4\n' >> "$work/input"

# cat keeps standard input a pipe, as when a program drives the trick.
# shellcheck disable=SC2002 # a pipe, not a file, is what is measured
cat "$work/input" | /usr/bin/time -v "$exe" > "$work/output" 2> "$work/time" || true
echo "junk line: $mib MiB, then four answers"
grep -E 'Maximum resident set size|Elapsed \(wall clock\)|Exit status' "$work/time" | sed 's/^\t*/  /'
echo "  screens shown: $(grep -c '^P1' "$work/output")"
