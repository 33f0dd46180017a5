#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What configuring costs: the project's first configure, as the README's
# first command makes it (the default preset), beside a bare one-file C++
# project's on the same machine, each in a fresh folder, the median of
# several runs; and how many compile checks (try_compile) the project's
# makes, CMake's own among them.  Reports only; it asserts nothing.
#
# Usage: bench/configure_cost.sh [runs, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bare"
printf 'cmake_minimum_required(VERSION 3.21)\nproject(bare CXX)\nadd_executable(bare main.cpp)\n' \
  > "$scratch/bare/CMakeLists.txt"
echo 'int main() { return 0; }' > "$scratch/bare/main.cpp"

# median_ms COMMAND...: the median wall time of runs fresh configures;
# the command's last argument is the folder it configures into.
median_ms() {
  local i start times=()
  for ((i = 0; i < runs; i++)); do
    rm -rf "${*: -1}"
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1
    times+=($(( ($(date +%s%N) - start) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

project=$(median_ms cmake --preset default -B "$scratch/project")
bare=$(median_ms cmake -S "$scratch/bare" -B "$scratch/bare-build")
rm -rf "$scratch/project"
checks=$(cmake --preset default -B "$scratch/project" --trace-expand 2>&1 | grep -c 'try_compile(' || true)
echo "configure, median of $runs: project $project ms, bare one-file project $bare ms" \
     "($(awk -v p="$project" -v b="$bare" 'BEGIN { printf "%.1f", p / b }') times)"
echo "compile checks of the project's configure: $checks (a bare project makes 1)"
