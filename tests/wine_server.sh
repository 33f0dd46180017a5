#!/bin/sh
# SPDX-License-Identifier: MIT
# The one Wine server that the Windows tests share, so that no test starts
# its own and pays for it.  Run with Wine's settings (WINEPREFIX and the
# like) in the environment, as the tests' emulator line sets them.
#   sh wine_server.sh start WINESERVER WINE LOG
#   sh wine_server.sh stop WINESERVER
# The server persists, and so do the services Wine starts with the first
# program: both keep the standard streams they were started with, so
# those go to LOG, never to the pipes ctest waits on for a test's end.  A
# server left over from a run that was stopped is stopped first; what
# Wine said is shown when it cannot start a program.
set -u
action=$1
server=$2
case $action in
start)
    wine=$3
    log=$4
    exec 3>&1 < /dev/null > "$log" 2>&1
    "$server" -k 3>&-
    "$server" -w 3>&-
    if "$server" -p 3>&- && "$wine" cmd /c exit 3>&-; then
        exit 0
    fi
    echo "Wine could not start a program; it said:" >&3
    cat "$log" >&3
    exit 1
    ;;
stop)
    exec "$server" -k
    ;;
esac
echo "usage: wine_server.sh start WINESERVER WINE LOG | stop WINESERVER" >&2
exit 2
