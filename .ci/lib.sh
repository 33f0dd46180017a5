# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Helpers for .ci/run's stages; .ci/run sets root, the project's folder.
# A stage says nothing unless it fails: the full output of every build,
# test run and tool goes to a log in the stage's folder, shown when it
# fails, and the stage's figures (tests passed, the package's Depends) go
# to figures, printed at its end.

fail() { echo "FAILED: $*" >&2; exit 1; }

# A fresh folder for a stage's build and scratch files.  What a stopped
# run left mounted in it is unmounted first, and removing never crosses
# into another file system: a system tree's /dev stays the machine's.
# shellcheck disable=SC2154 # root is .ci/run's
stage_dir() {
  unmount_under "$root/build-ci/$1"
  rm -rf --one-file-system "build-ci/$1"
  mkdir -p "build-ci/$1"
  echo "$root/build-ci/$1"
}

# logged LOG COMMAND...: runs it with its output in LOG, shown if it fails.
logged() {
  local log=$1
  shift
  if ! "$@" > "$log" 2>&1; then
    cat "$log"
    fail "$* (its output: $log)"
  fi
}

# configure PRESET DIR [cmake args]: a preset's build in DIR, warnings as
# errors.  CI takes configure's warnings as errors too: a version with no
# changelog entry, say, only warns a user.
configure() {
  mkdir -p "$(dirname "$2")"
  logged "$2.configure.log" cmake --preset "$1" -B "$2" -DPILE_TRICK_WARNINGS_AS_ERRORS=ON "${@:3}"
  ! grep -q '^CMake Warning' "$2.configure.log" ||
    { cat "$2.configure.log"; fail "configuring $1 warned"; }
}

# configure_quietly LOG COMMAND...: a configure as a user runs it, its
# output in LOG, which must say nothing that reads as a failure a user
# must act on: no "Failed", no CMake warning.
configure_quietly() {
  local log=$1
  shift
  logged "$log" "$@"
  ! grep -n -e Failed -e '^CMake Warning' "$log" || fail "configuring printed that"
}

# The packages the README's Quick start installs, as its line names them
# (a tree installs those, and no more).
readme_packages() {
  local line
  # shellcheck disable=SC2016 # the README's backquotes, not the shell's
  line=$(sed -n 's/^(`sudo apt-get install \([^`]*\)`.*/\1/p' "$root/README.md")
  [ -n "$line" ] || fail "the README's Quick start names no packages to install"
  echo "$line"
}

# build DIR [cmake --build args]: builds, its output in DIR.build.log,
# which must hold no warning: the compiler's are errors already, and a
# linker's is taken as one.  What make says of itself (a job server it
# was handed and cannot use, say) is make's, not the build's.
build() {
  local warned
  logged "$1.build.log" cmake --build "$@"
  warned=$(grep -n -i 'warning:' "$1.build.log" | grep -v -E '^[0-9]+:g?make(\[[0-9]+\])?: ' || true)
  [ -z "$warned" ] || { printf '%s\n' "$warned"; fail "the build of $1 warned"; }
}

# test_figures LOG: how many tests a ctest run passed, and skipped.
test_figures() {
  local passed skipped
  passed=$(sed -n 's/.* tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$1")
  skipped=$(grep -c '(Skipped)$' "$1" || true)
  figures+=("$passed tests passed, $skipped skipped")
}

# run_tests DIR: the whole suite, its output in DIR.test.log; a build
# of the GoogleTest suite must have registered every block of it, and a
# build of the web page must have listed the tests of every engine.
run_tests() {
  local listed
  logged "$1.test.log" ctest --test-dir "$1" --output-on-failure --no-tests=error
  test_figures "$1.test.log"
  listed=$(ctest --test-dir "$1" -N)
  if compgen -G "$1/tests/pile_trick_tests*" > /dev/null; then
    every_block_registered tests "$listed"
  fi
  if [ -e "$1/pile_trick.html" ]; then
    engines_listed "$listed"
  fi
}

# every_block_registered SOURCES LISTED: each TEST, TEST_F and TEST_P of
# SOURCES/*_test.cpp is a test that ctest LISTED (as ctest -N lists
# them), a parameterised one under any instance: a file left out of the
# suite, or a discovery that lost some, is no pass.
every_block_registered() {
  local block missing=()
  while read -r block; do
    grep -qE ": ([A-Za-z0-9_]+/)?$block(/|\$)" <<< "$2" || missing+=("$block")
  done < <(cat "$1"/*_test.cpp | tr '\n' ' ' |
           grep -oE 'TEST(_F|_P)?\( *[A-Za-z0-9_]+, *[A-Za-z0-9_]+ *\)' |
           sed -E 's/^TEST(_F|_P)?\( *([A-Za-z0-9_]+), *([A-Za-z0-9_]+) *\)$/\2.\3/')
  [ ${#missing[@]} -eq 0 ] || fail "test blocks not registered: ${missing[*]}"
}

# engines_listed LISTED: the web tests of each of the three engines are
# among the tests ctest LISTED: an engine left out, as its browser was
# missing, is no pass.
engines_listed() {
  local engine
  for engine in chromium firefox webkit; do
    has "$1" "Web.$engine.answers" || fail "the web tests left out $engine"
  done
}

# build_and_test PRESET DIR [cmake args]: configured, built and tested.
build_and_test() {
  configure "$@"
  build "$2"
  run_tests "$2"
}

# Whether text holds string, or a line that is exactly string.  (A grep -q
# at the end of a pipe can stop its writer early, which pipefail would
# count as a failure: each grep here reads a whole string.)
has() { grep -qF -- "$2" <<< "$1"; }
has_line() { grep -qxF -- "$2" <<< "$1"; }

# unmount_under DIR: every mount at or under DIR, innermost first.
unmount_under() {
  local point
  awk -v dir="$1" '$2 == dir || index($2, dir "/") == 1 { print $2 }' /proc/mounts | sort -r |
    while read -r point; do umount "$point" || umount -l "$point"; done
}

# run_stages NAME...: each stage_NAME, in order, with its one line of
# figures and time, then "all checks passed".  The stage that beside
# names runs beside those that follow it, in a process group of its own
# (stopped if the run fails, by stop_beside), and is awaited at the end:
# its failure fails the run as any other does.  It says its own status in
# a file: in a long run the shell may have forgotten the status of a
# child that ended minutes before, once another child took its PID, and
# a stage that ends without saying one has failed.
beside=
beside_group=
run_stages() {
  local name last=${*: -1} said
  for name; do
    if [ "$name" = "$beside" ] && [ "$name" != "$last" ]; then
      mkdir -p build-ci
      rm -f "build-ci/$name.status"
      set -m
      # Not "run_stage && echo": left of && the shell would ignore set -e
      # in the whole stage, and pass over any command that failed there.
      { run_stage "$name"; echo 0 > "build-ci/$name.status"; } > "build-ci/$name.out" 2>&1 &
      beside_group=$!
      set +m
      echo "-- $name: started, beside the stages that follow"
      continue
    fi
    run_stage "$name"
  done
  if [ -n "$beside_group" ]; then
    wait "$beside_group" 2> /dev/null || true
    while [ ! -e "build-ci/$beside.status" ] && kill -0 "$beside_group" 2> /dev/null; do
      sleep 1
    done
    beside_group=
    cat "build-ci/$beside.out"
    said=$(cat "build-ci/$beside.status" 2> /dev/null || true)
    [ "$said" = 0 ] || fail "$beside"
  fi
  echo "all checks passed"
}
stop_beside() { [ -z "$beside_group" ] || kill -- "-$beside_group" 2> /dev/null || true; }

# run_stage NAME: the stage, then its one line of figures and time.
# Ninja keeps every core busy where Makefiles wait for GoogleTest: chosen
# once provisioning has had its chance to install it.
run_stage() {
  local started=$SECONDS
  figures=()
  if [ "$1" != provision ] && [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja > /dev/null; then
    export CMAKE_GENERATOR=Ninja
  fi
  "stage_$1"
  figures+=("$((SECONDS - started)) s")
  report "$1"
}

# report NAME: the stage's one line.
report() {
  local line
  line=$(printf '%s, ' "${figures[@]}")
  echo "-- $1: ${line%, }"
}
