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

# build DIR [cmake --build args]: builds, its output in DIR.build.log.
build() { logged "$1.build.log" cmake --build "$@"; }

# test_figures LOG: how many tests a ctest run passed, and skipped.
test_figures() {
  local passed skipped
  passed=$(sed -n 's/.* tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$1")
  skipped=$(grep -c '(Skipped)$' "$1" || true)
  figures+=("$passed tests passed, $skipped skipped")
}

# run_tests DIR: the whole suite, its output in DIR.test.log.
run_tests() {
  logged "$1.test.log" ctest --test-dir "$1" --output-on-failure --no-tests=error
  test_figures "$1.test.log"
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

# report NAME: the stage's one line.
report() {
  local line
  line=$(printf '%s, ' "${figures[@]}")
  echo "-- $1: ${line%, }"
}
