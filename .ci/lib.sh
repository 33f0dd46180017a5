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
stage_dir() {
  unmount_under "$root/build-ci/$1"
  rm -rf --one-file-system "build-ci/$1"
  mkdir -p "build-ci/$1"
  # shellcheck disable=SC2154 # root is .ci/run's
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

build_and_test() {
  configure "$1" "$2"
  build "$2"
  run_tests "$2"
}

# Whether text holds string, or a line that is exactly string.  (A grep -q
# at the end of a pipe can stop its writer early, which pipefail would
# count as a failure: each grep here reads a whole string.)
has() { grep -qF -- "$2" <<< "$1"; }
has_line() { grep -qxF -- "$2" <<< "$1"; }

# The version a configured build makes its packages for.
built_version() {
  sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$1/CPackConfig.cmake"
}

# elf_kind FILE: its ELF class and machine, read from its header (as
# "ELF32 ARM"), in words no tool's version can change.
elf_kind() {
  local bytes machine
  read -r -a bytes <<< "$(od -An -v -tu1 -N20 "$1" | tr -s "\n" " ")"
  [ "${bytes[*]:0:4}" = "127 69 76 70" ] || { echo "not ELF"; return; }
  # e_machine, at 18, in the byte order the header names at 5.
  if [ "${bytes[5]}" = 1 ]; then
    machine=$((bytes[18] + 256 * bytes[19]))
  else
    machine=$((256 * bytes[18] + bytes[19]))
  fi
  case $machine in
    3) machine=i386 ;; 22) machine=S/390 ;; 40) machine=ARM ;; 62) machine=x86-64 ;;
    183) machine=AArch64 ;;
  esac
  echo "ELF$((bytes[4] * 32)) $machine"
}

# --- Debian system trees, for the program on other releases -----------

# The Debian mirror this machine's own apt sources name for its release,
# from one-line and deb822 sources alike.
debian_mirror() {
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
      2> /dev/null || true; } | awk -v suite="$codename" '
    $1 == "deb" { sub(/ \[[^]]*\]/, ""); if ($3 == suite) { print $2; exit } }
    /^URIs:/ { uris = $2 }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite && uris != "") { print uris; exit } }
    /^$/ { uris = "" }'
}

# unmount_under DIR: every mount at or under DIR, innermost first.
unmount_under() {
  local point
  awk -v dir="$1" '$2 == dir || index($2, dir "/") == 1 { print $2 }' /proc/mounts | sort -r |
    while read -r point; do umount "$point" || umount -l "$point"; done
}

# make_tree SUITE DIR: a minimal Debian SUITE in DIR, made with debootstrap
# from this machine's mirror, with its own /proc and pseudo-terminals
# (unmounted by unmount_under, which the run calls at its end, failed or
# not) and an ordinary user, player.
make_tree() {
  local suite=$1 tree=$2 mirror
  mirror=$(debian_mirror)
  logged "$tree.debootstrap.log" debootstrap --variant=minbase "$suite" "$tree" \
    "${mirror:-http://deb.debian.org/debian}"
  trees+=("$tree")
  mount -t proc proc "$tree/proc"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$tree/dev/pts"
  mount --bind "$tree/dev/pts/ptmx" "$tree/dev/ptmx"
  cp /etc/resolv.conf "$tree/etc/resolv.conf"
  chroot "$tree" useradd --create-home player
}

# tree_apt TREE PACKAGE...: installed in TREE as root, quietly.
tree_apt() {
  local tree=$1
  shift
  logged "$tree.apt.log" chroot "$tree" sh -c \
    'apt-get -qq update && DEBIAN_FRONTEND=noninteractive apt-get -qq install -y --no-install-recommends "$@"' \
    sh "$@"
}

# report NAME: the stage's one line.
report() {
  local line
  line=$(printf '%s, ' "${figures[@]}")
  echo "-- $1: ${line%, }"
}
