#!/bin/sh
# SPDX-License-Identifier: MIT
# The Windows tests' emulator: runs a test program under Wine, with Wine's
# settings (WINEPREFIX and the like) in the environment.
#   sh wine_run.sh RETRIES_LOG WINE PROGRAM [ARGUMENTS...]
# Two things Wine may do on a loaded machine are no fault of the program's,
# and are met here:
# - A Wine server, or a service, that Wine starts along with the program
#   keeps the streams it was started with, and may outlive the program:
#   had it ctest's pipes, ctest would wait for it until the test's time
#   out.  So Wine writes to files of this run's, shown when it ends.
# - Wine may end before the program's main with no output at all, where a
#   test program always writes its first line; and Wine's own loader, the
#   machine's ld.so, may fail an assertion as Wine ends, after the program
#   has ended, which ld.so says in its own words.  Such a run, and only
#   such a run, is made once more, and said so on standard error and in
#   RETRIES_LOG, which CI counts.
set -u
log=$1
wine=$2
shift 2
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
"$wine" "$@" < /dev/null > "$out" 2> "$err"
status=$?
said=
if [ "$status" -ne 0 ] && [ ! -s "$out" ]; then
    said="Wine ended with status $status before the program's main, with no output: started again"
elif [ "$status" -ne 0 ] && grep -q '^Inconsistency detected by ld.so: ' "$err"; then
    said="Wine's loader failed as Wine ended, with status $status: started again"
fi
if [ -n "$said" ]; then
    echo "$said; Wine said: $(cat "$err")" >&2
    echo "$(date -u '+%F %T') $said: $*" >> "$log"
    "$wine" "$@" < /dev/null > "$out" 2> "$err"
    status=$?
fi
cat "$out"
cat "$err" >&2
exit "$status"
