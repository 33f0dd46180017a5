#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# CI's own guards, each run on a fault planted for it in a scratch folder,
# where it must fail, and on the same case without the fault, where it
# must pass: a guard that cannot fail guards nothing.
#   bash ci_guards.sh NAME SCRATCH_DIR
#   bash ci_guards.sh lint_holds_the_format SCRATCH_DIR PRETTIER
# The guards are .ci/lib.sh's functions, .ci/lint and tests/wine_run.sh.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
name=$1
# A scratch folder of this run's own, beside SCRATCH_DIR: two runs of
# one guard, in one build folder, never meet.
mkdir -p "$(dirname "$2")"
scratch=$(mktemp -d "$2.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
# The guards' own small builds are theirs alone: run under a make (as
# debhelper runs the tests, make -jN test), they must not take its job
# server, which ctest does not hand on.
unset MAKEFLAGS MFLAGS MAKELEVEL
# lib.sh's helpers, as .ci/run has them, with the scratch folder as root.
# shellcheck disable=SC2034 # root is lib.sh's
root=$scratch
# shellcheck source=.ci/lib.sh
. "$source_dir/.ci/lib.sh"

broken() { echo "BROKEN GUARD: $*" >&2; exit 1; }
# fails SAYS COMMAND...: the command, in a subshell, must fail and say SAYS.
fails() {
  local says=$1 said
  shift
  if said=$("$@" 2>&1); then
    printf '%s\n' "$said"
    broken "passed on the planted fault: $*"
  fi
  has "$said" "$says" || { printf '%s\n' "$said"; broken "failed without saying \"$says\": $*"; }
}
# passes COMMAND...: the same guard on the case without the fault.
passes() {
  local said
  said=$("$@" 2>&1) || { printf '%s\n' "$said"; broken "failed where nothing is wrong: $*"; }
}

# A step that fails with its words in a log: shown, and failing.  (The
# words are put together as the step runs, so that they stand nowhere in
# the command line the failure also prints.)
logged_failure_is_shown() {
  fails "shown-step" logged "$scratch/step.log" sh -c 'printf "%s-%s\n" shown step; exit 3'
  passes logged "$scratch/step.log" true
}

# A build that printed a warning fails the stage, the linker's too.
build_warning_fails() {
  local warns
  mkdir project
  for warns in ON OFF; do
    # (Where nothing is wrong, make still speaks of itself: no warning of
    # the build's.  Its words are put together as the step runs, so that
    # they stand nowhere in the command line Ninja prints.)
    printf '%s\n' 'cmake_minimum_required(VERSION 3.21)' 'project(planted NONE)' \
      "if($warns)" '  add_custom_target(planted ALL COMMAND echo "ld: planted.o: warning: planted")' \
      'else()' '  add_custom_target(planted ALL COMMAND printf "%s[2]: %s: %s\\n" gmake warning jobserver)' \
      'endif()' > project/CMakeLists.txt
    rm -rf build
    cmake -S project -B build > /dev/null
    if [ "$warns" = ON ]; then
      fails "the build of $scratch/build warned" build "$scratch/build"
    else
      passes build "$scratch/build"
    fi
  done
}

# A run's figures count its tests as passed only where none failed.
failed_tests_are_no_pass() {
  local figures=()
  printf '%s\n' '90% tests passed, 1 tests failed out of 10' > failed.log
  test_figures failed.log
  ! has "${figures[*]}" "10 tests passed" || broken "a run with a failed test counted as passed: ${figures[*]}"
  figures=()
  printf '%s\n' '100% tests passed, 0 tests failed out of 10' > passed.log
  test_figures passed.log
  has "${figures[*]}" "10 tests passed" || broken "a passing run not counted: ${figures[*]}"
}

# A build with no tests registered fails its test run.
no_tests_fail() {
  mkdir empty
  : > empty/CTestTestfile.cmake
  fails "No tests were found" run_tests "$scratch/empty"
}

# A test block that ctest did not list fails the stage.
unregistered_block_fails() {
  mkdir sources
  printf 'TEST(Alpha, One) {}\nTEST_P(Beta,\n       Two) {}\n' > sources/planted_test.cpp
  fails "Beta.Two" every_block_registered sources "  Test #1: Alpha.One"
  # A test whose name only begins with the block's is another test.
  fails "Beta.Two" every_block_registered sources "$(printf '  Test #1: Alpha.One\n  Test #2: Beta.TwoMore')"
  passes every_block_registered sources "$(printf '  Test #1: Alpha.One\n  Test #2: Ins/Beta.Two/0')"
}

# Configure's warning fails the stage.
configure_warning_fails() {
  local warns
  mkdir project
  printf '{"version": 3, "configurePresets": [{"name": "planted"}]}\n' > project/CMakePresets.json
  for warns in ON OFF; do
    # shellcheck disable=SC2016 # CMake's variable, not the shell's
    printf '%s\n' 'cmake_minimum_required(VERSION 3.21)' 'project(planted NONE)' \
      'set(asked "${PILE_TRICK_WARNINGS_AS_ERRORS}")' \
      "if($warns)" '  message(WARNING "planted")' 'endif()' > project/CMakeLists.txt
    rm -rf project/build
    if [ "$warns" = ON ]; then
      (cd project && fails "configuring planted warned" configure planted "$scratch/project/build")
    else
      (cd project && passes configure planted "$scratch/project/build")
    fi
  done
}

# The README stage's configure as a user: a line that reads as a failure
# ("Failed"), or a CMake warning, fails it; a quiet one passes.
configure_noise_fails() {
  local said
  mkdir project
  for said in 'message(STATUS "Looking for planted - Failed")' 'message(WARNING "planted")' ''; do
    printf '%s\n' 'cmake_minimum_required(VERSION 3.21)' 'project(planted NONE)' "$said" \
      > project/CMakeLists.txt
    rm -rf project/build
    if [ -n "$said" ]; then
      fails "configuring printed that" configure_quietly "$scratch/configure.log" \
        cmake -S project -B project/build
    else
      passes configure_quietly "$scratch/configure.log" cmake -S project -B project/build
    fi
  done
}

# The packages a tree installs are the README's Quick start's, as its
# line names them: one more there, one more in the tree; none, a failure.
readme_packages_read() {
  # shellcheck disable=SC2016 # the README's backquotes, not the shell's
  local line='(`sudo apt-get install g++ cmake make libgtest-dev googletest`; as'
  printf '%s\n' 'Intro' "$line" 'more' > README.md
  [ "$(readme_packages)" = 'g++ cmake make libgtest-dev googletest' ] ||
    broken "read the packages as: $(readme_packages)"
  printf '%s\n' 'Intro' "${line/googletest/googletest planted}" > README.md
  [ "$(readme_packages)" = 'g++ cmake make libgtest-dev googletest planted' ] ||
    broken "missed a package the README added: $(readme_packages)"
  printf '%s\n' 'Intro' 'no such line' > README.md
  fails "names no packages" readme_packages
}

# A stage run beside the others (the fuzzer) that fails fails the run,
# which then never says that all checks passed: by a check of its own
# that fails, or by any command in it that fails, as in every other
# stage.  The run is a shell of its own, with set -e, as .ci/run's is.
failure_beside_fails_the_run() {
  local said outcome
  # shellcheck disable=SC2016 # the run's own variables
  printf '%s\n' 'set -Eeuo pipefail' "root='$scratch'" ". '$source_dir/.ci/lib.sh'" \
    'stage_beside() {' '  case $outcome in' '    fault) fail "the planted fault" ;;' \
    '    command) false ;;' '  esac' '  figures+=("beside")' '}' \
    'stage_after() { figures+=("after"); }' 'beside=beside' 'run_stages beside after' > run.sh
  for outcome in fault command; do
    if said=$(outcome=$outcome bash run.sh 2>&1) || has "$said" "all checks passed"; then
      printf '%s\n' "$said"
      broken "a failure ($outcome) beside the other stages did not fail the run"
    fi
  done
  said=$(outcome=pass bash run.sh 2>&1) || { printf '%s\n' "$said"; broken "a passing run failed"; }
  has "$said" "all checks passed" || { printf '%s\n' "$said"; broken "a passing run did not end"; }
}

# run_tests, given a build folder, checks what it ran: a GoogleTest
# suite's blocks all registered, a web page's three engines all listed.
# The builds are stand-ins: a test list of true commands, beside the
# files run_tests looks for.
run_tests_checks_the_list() {
  local name
  mkdir -p tests build/tests web/tests
  printf 'TEST(Alpha, One) {}\nTEST(Beta, Two) {}\n' > tests/planted_test.cpp
  : > build/tests/pile_trick_tests
  : > web/pile_trick.html
  listed() { for name; do echo "add_test([=[$name]=] \"true\")"; done; }
  listed Alpha.One > build/CTestTestfile.cmake
  fails "Beta.Two" run_tests "$scratch/build"
  listed Alpha.One Beta.Two > build/CTestTestfile.cmake
  passes run_tests "$scratch/build"
  listed Web.chromium.answers Web.webkit.answers > web/CTestTestfile.cmake
  fails "left out firefox" run_tests "$scratch/web"
  listed Web.chromium.answers Web.firefox.answers Web.webkit.answers > web/CTestTestfile.cmake
  passes run_tests "$scratch/web"
}

# The web tests of an engine left out, as its browser was missing.
engine_left_out_fails() {
  local all engine
  all=$(printf '  Test #%d: Web.%s.answers\n' 1 chromium 2 firefox 3 webkit)
  for engine in chromium firefox webkit; do
    fails "left out $engine" engines_listed "$(grep -v "$engine" <<< "$all")"
  done
  passes engines_listed "$all"
}

# Wine may be started again only where it ended before the program's
# main, with no output; a test that failed after it is never run twice.
wine_retries_only_early_ends() {
  local wine=$scratch/wine calls=$scratch/calls status
  # A stand-in for Wine: it counts its calls and ends as the case says:
  # after_main fails as a failed test does; before_main ends silent the
  # first time only; loader_fails has Wine's loader fail as it ends, the
  # first time only.
  # shellcheck disable=SC2016 # the stand-in's own variables
  printf '%s\n' '#!/bin/sh' "echo call >> '$calls'" \
    "first() { [ \"\$(wc -l < '$calls')\" -eq 1 ]; }" \
    'case $1 in' \
    "  after_main) echo '[==========] Running 1 test'; exit 1 ;;" \
    "  before_main) first && exit 3; echo '[  PASSED  ] 1 test.' ;;" \
    "  loader_fails) echo '[  PASSED  ] 1 test.'" \
    "    first && { echo 'Inconsistency detected by ld.so: planted' >&2; exit 127; }; exit 0 ;;" \
    'esac' > "$wine"
  chmod +x "$wine"
  status=0
  sh "$source_dir/tests/wine_run.sh" "$scratch/retries.log" "$wine" after_main > /dev/null 2>&1 || status=$?
  [ "$status" -eq 1 ] || broken "a failed test ended with $status, not its own 1"
  [ "$(wc -l < "$calls")" -eq 1 ] || broken "a failed test was run again"
  [ ! -s "$scratch/retries.log" ] || broken "a failed test was counted as a retry"
  rm -f "$calls"
  sh "$source_dir/tests/wine_run.sh" "$scratch/retries.log" "$wine" before_main > /dev/null 2>&1 ||
    broken "a start that ended before main was not made again"
  [ "$(wc -l < "$calls")" -eq 2 ] || broken "a start that ended before main was not made exactly twice"
  [ "$(wc -l < "$scratch/retries.log")" -eq 1 ] || broken "the retry was not counted"
  rm -f "$calls"
  sh "$source_dir/tests/wine_run.sh" "$scratch/retries.log" "$wine" loader_fails > /dev/null 2>&1 ||
    broken "a run whose loader failed as Wine ended was not made again"
  [ "$(wc -l < "$calls")" -eq 2 ] || broken "a run whose loader failed was not made exactly twice"
  [ "$(wc -l < "$scratch/retries.log")" -eq 2 ] || broken "the loader's retry was not counted"
}

# Lint holds the program's code to C++11 and the tests to C++17: in a
# copy of the sources, a C++14 function in the program, then a C++20 one
# in a test, fail it.
lint_holds_the_standards() {
  command -v g++ > /dev/null || { echo "no g++"; exit 77; }
  local tree=$scratch/tree
  mkdir -p "$tree/.ci"
  cp "$source_dir/.ci/lint" "$tree/.ci/"
  cp -r "$source_dir/grid" "$source_dir/trick" "$source_dir/tests" "$tree/"
  passes "$tree/.ci/lint" --standards
  # Each fault is planted in one file, which alone is checked again: each
  # file is compiled once where nothing is wrong, and the planted ones
  # once more.
  echo 'auto planted() { return 1; }' >> "$tree/trick/main.cpp"
  fails "planted" "$tree/.ci/lint" --standards trick/main.cpp
  echo 'consteval int planted() { return 1; }' >> "$tree/tests/grid_test.cpp"
  fails "planted" "$tree/.ci/lint" --standards tests/grid_test.cpp
}

# Lint's whole run fails on each of its findings, not only its
# standards alone: in a copy of the sources, a cppcheck finding in the
# program, then a C++14 function there, each fail it.  clang-tidy,
# ShellCheck and npm's Prettier stand in as passing (each is guarded
# apart, or says its findings in CI's log), so that only the check the
# fault is planted for can fail the run.
lint_fails_whole() {
  command -v cppcheck > /dev/null || { echo "no cppcheck"; exit 77; }
  command -v g++ > /dev/null || { echo "no g++"; exit 77; }
  local tree=$scratch/tree stubs=$scratch/stubs tool
  mkdir -p "$tree/.ci" "$stubs" "$scratch/build"
  cp "$source_dir/.ci/lint" "$tree/.ci/"
  cp -r "$source_dir/grid" "$source_dir/trick" "$source_dir/tests" "$tree/"
  for tool in clang-tidy shellcheck; do
    printf '#!/bin/sh\nexit 0\n' > "$stubs/$tool"
  done
  # (npm ci --prefix DIR: a Prettier in DIR that finds nothing.)
  cat > "$stubs/npm" <<'NPM'
#!/bin/sh
while [ $# -gt 0 ]; do [ "$1" = --prefix ] && dir=$2; shift; done
mkdir -p "$dir/node_modules/.bin"
printf '#!/bin/sh\nexit 0\n' > "$dir/node_modules/.bin/prettier"
chmod +x "$dir/node_modules/.bin/prettier"
NPM
  chmod +x "$stubs"/*
  PATH=$stubs:$PATH passes "$tree/.ci/lint" "$scratch/build"
  cp "$tree/trick/main.cpp" "$scratch/main.cpp"
  echo 'int planted() { int cells[2] = {0, 0}; return cells[2]; }' >> "$tree/trick/main.cpp"
  PATH=$stubs:$PATH fails "arrayIndexOutOfBounds" "$tree/.ci/lint" "$scratch/build"
  cp "$scratch/main.cpp" "$tree/trick/main.cpp"
  echo 'auto planted() { return 1; }' >> "$tree/trick/main.cpp"
  PATH=$stubs:$PATH fails "planted" "$tree/.ci/lint" "$scratch/build"
}

# The page's scripts as Prettier writes them: a line it would break, or
# a quote it would change, in one module, fails the check.
lint_holds_the_format() {
  local tree=$scratch/tree prettier=$1
  mkdir -p "$tree/.ci" "$tree/tests"
  cp "$source_dir/.ci/lint" "$tree/.ci/"
  cp "$source_dir/.prettierrc.json" "$tree/"
  cp -r "$source_dir/web" "$tree/"
  cp -r "$source_dir/tests/web" "$tree/tests/"
  rm -rf "$tree/tests/web/node_modules"
  passes "$tree/.ci/lint" --format "$prettier"
  echo 'export const planted = { a: "squeezed", b: 1, c: 2, d: 3, e: 4, f: 5, g: 6, h: 7, i: 8 };' >> "$tree/web/run.js"
  fails "web/run.js" "$tree/.ci/lint" --format "$prettier"
}

"$name" "${@:3}"
