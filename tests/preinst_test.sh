#!/bin/sh
# SPDX-License-Identifier: MIT
# The armhf package's preinst, run with faked answers from uname and
# /proc/cpuinfo: it refuses the ARMv6 boards, whose "CPU architecture"
# line says 7 all the same, and lets every other one install.
#   sh preinst_test.sh PREINST SCRATCH_DIR
set -u
preinst=$1
scratch=$2
failures=0
mkdir -p "$scratch/bin"

# board NAME UNAME MODEL EXPECTED: EXPECTED is "refused" or "installs".
board() {
    printf '#!/bin/sh\necho %s\n' "$2" > "$scratch/bin/uname"
    chmod +x "$scratch/bin/uname"
    printf 'processor\t: 0\nmodel name\t: %s\nCPU architecture: 7\n' "$3" > "$scratch/cpuinfo"
    sed "s|/proc/cpuinfo|$scratch/cpuinfo|" "$preinst" > "$scratch/preinst"
    if PATH="$scratch/bin:$PATH" sh "$scratch/preinst" install > "$scratch/out" 2>&1; then
        got=installs
    else
        got=refused
    fi
    if [ "$got" != "$4" ]; then
        echo "$1: $got, not $4"
        failures=$((failures + 1))
    elif [ "$got" = refused ] && ! grep -q 'needs an ARMv7' "$scratch/out"; then
        echo "$1: refused without saying why"
        failures=$((failures + 1))
    fi
}

board "Raspberry Pi Zero W" armv6l "ARMv6-compatible processor rev 7 (v6l)" refused
board "an ARMv6 known by its model name alone" armv7l "ARMv6-compatible processor rev 7 (v6l)" refused
board "Raspberry Pi 2" armv7l "ARMv7 Processor rev 5 (v7l)" installs
board "Raspberry Pi 4, 32-bit system" armv7l "ARMv7 Processor rev 3 (v7l)" installs
board "Raspberry Pi 4, 64-bit kernel" aarch64 "" installs
exit "$failures"
