#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web page's budgets: its size (at most 166 KB, 169,984 bytes, for a
# school's slow line: 118 KB in English, 6 KB for each other language)
# and how soon it shows its first screen in each browser engine found,
# beside the page of an earlier commit, which is built here with the web
# preset: the first screen should come no later than it did there.
# Reports only; it asserts nothing.
#
# Usage: bench/page_cost.sh [path/to/pile_trick.html] [earlier commit] [runs, default 5]
set -euo pipefail
page=${1:-build-web/pile_trick.html}
earlier=${2:-}
runs=${3:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$page" ] || { echo "no $page: build the web preset first (see the README)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pages=("$page")
if [ -n "$earlier" ]; then
  # The earlier page, from that commit's own sources.
  mkdir "$work/src"
  git -C "$here" archive "$earlier" | tar -x -C "$work/src"
  cmake --preset web -S "$work/src" -B "$work/build" -DBUILD_TESTING=OFF > /dev/null
  cmake --build "$work/build" > /dev/null
  pages+=("$work/build/pile_trick.html")
fi

for file in "${pages[@]}"; do
  size=$(stat -c %s "$file")
  echo "$file: $size bytes, $((size * 100 / 169984))% of 166 KB"
done
# WebKitGTK's MiniBrowser, where it is installed, for the WebKit runs.
mini=
for file in /usr/lib/*/webkit2gtk-4.*/MiniBrowser /usr/libexec/webkit2gtk-4.*/MiniBrowser; do
  [ -x "$file" ] && { mini=$file; break; }
done
node "$here/bench/first_screen.mjs" "$runs" "$work/profiles" "$mini" "${pages[@]}"
