#!/bin/sh
# SPDX-License-Identifier: MIT
# One whole game of the program started by COMMAND (an emulator with its
# options, then the program): a spectator whose number is always in pile
# 2 answers 2 three times and then a number.  The program must name the
# one number that every screen shows in pile 2, and end with status 1.
#   sh whole_game.sh COMMAND...
set -u
out=$(printf '2\n2\n2\n7\n' | "$@")
status=$?
[ "$status" -eq 1 ] || { echo "ended with status $status, not 1"; exit 1; }

# The numbers of pile 2 on each of the three screens, one screen a line,
# then the number named: the digits in columns 38 and 39 of the drawing's
# fourth line, which comes five lines after the heading.
report=$(printf '%s\n' "$out" | awk -F '\t' '
    /^P1\tP2\tP3$/ { screens++; printf "%s", (screens > 1 ? "\n" : ""); next }
    NF == 4 && $4 == "" { printf " %d", $2 }
    /^ Your number is :$/ { named_at = NR + 5 }
    NR == named_at { printf "\nnamed %d\n", substr($0, 38, 2) }')
named=$(printf '%s\n' "$report" | sed -n 's/^named //p')
[ -n "$named" ] || { printf '%s\n' "$out"; echo "no number named"; exit 1; }
[ "$(printf '%s\n' "$report" | grep -c '^ ')" -eq 3 ] ||
    { printf '%s\n' "$out"; echo "not three screens"; exit 1; }
if printf '%s\n' "$report" | grep '^ ' | grep -qv " $named\( \|$\)"; then
    printf '%s\n' "$report"
    echo "named $named, which is not in pile 2 on every screen"
    exit 1
fi
echo "named $named, in pile 2 on every screen"
