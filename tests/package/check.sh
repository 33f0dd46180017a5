#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The checks of the install, the Debian package and the source release,
# one a ctest test:
#   bash check.sh NAME
# with, in the environment (tests/package/CMakeLists.txt sets them):
#   SOURCE   the project's folder        BUILD    the build folder
#   WORK     this suite's scratch folder VERSION  the version built
#   RELEASED the newest release's date   ARCH     the .deb's architecture
#   OBJDUMP  the toolchain's objdump
# Each says nothing when it passes, and what failed when it fails.
set -euo pipefail
: "${SOURCE:?}" "${BUILD:?}" "${WORK:?}" "${VERSION:?}" "${RELEASED:?}" "${ARCH?}"
prefix=$WORK/prefix
deb=$WORK/deb/pile-trick_${VERSION}_$ARCH.deb
deb_program=$WORK/deb/pile_trick

fail() { echo "FAILED: $*" >&2; exit 1; }
# Whether text holds string, or a line that is exactly string, or one
# that is string once indented (as CMake indents a message's lines).
has() { grep -qF -- "$2" <<< "$1"; }
has_line() { grep -qxF -- "$2" <<< "$1"; }
has_indented_line() { awk -v want="$2" '{ sub(/^ +/, "") } $0 == want { found = 1 } END { exit !found }' <<< "$1"; }
# shown COMMAND...: runs it, showing what it said only when it fails.
shown() {
  local said
  said=$("$@" 2>&1) || { printf '%s\n' "$said" >&2; fail "$*"; }
}
desktop_key() { sed -n "s/^$1=//p" "$2"; }

# --- fixtures: the install and the package, made afresh ---------------
make_install() {
  rm -rf "$prefix"
  shown cmake --install "$BUILD" --prefix "$prefix" --strip
}

# The package, and its program taken out of it for the checks.
make_package() {
  rm -rf "$WORK/deb"
  (cd "$BUILD" && shown cpack -G DEB -B "$WORK/deb")
  dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/games/pile_trick > "$deb_program"
}

# packed_twice GENERATOR: the same build packed again, under another
# umask and a second later, both dated by SOURCE_DATE_EPOCH: the same
# bytes.
packed_twice() {
  local twice=$WORK/twice-$1 mask made
  rm -rf "$twice"
  for mask in 022 002; do
    (umask "$mask" && cd "$BUILD" && SOURCE_DATE_EPOCH=1700000000 shown cpack -G "$1" -B "$twice/$mask")
    sleep 1
  done
  for mask in 022 002; do
    made=$(find "$twice/$mask" -maxdepth 1 -type f -name 'pile*')
    [ -n "$made" ] || fail "nothing packed under umask $mask"
    cp "$made" "$twice/packed-$mask"
  done
  cmp "$twice/packed-022" "$twice/packed-002" || fail "cpack -G $1: other bytes under umask 002"
}

# A program that needs the system's libraries is no portable program.
tarball_refused() {
  local said
  rm -rf "$WORK/dynamic-tarball"
  ! said=$(cd "$BUILD" && cpack -G TGZ -B "$WORK/dynamic-tarball" 2>&1) || fail "a tarball was packed"
  has "$said" "this one needs libraries of the system" || { printf '%s\n' "$said"; fail "no word why"; }
}

# --- the install ------------------------------------------------------
layout() {
  local path
  for path in bin/pile_trick share/man/man6/pile_trick.6 share/doc/pile-trick/LICENSE \
              share/doc/pile-trick/README.md share/doc/pile-trick/changelog \
              share/applications/pile_trick.desktop share/metainfo/pile_trick.metainfo.xml; do
    test -f "$prefix/$path" || fail "not installed: $path"
  done
}

# The install honours each folder GNUInstallDirs names, as a
# distribution sets them (Debian's games in games/): a build of its own
# with each one changed, installed into a folder of its own.
install_dirs() {
  local build dest=$WORK/dirs path
  build=$(sub_build install_dirs -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_INSTALL_MANDIR=share/man-asked -DCMAKE_INSTALL_DATAROOTDIR=share-asked \
    -DCMAKE_INSTALL_DOCDIR=share/doc-asked/pile-trick)
  rm -rf "$dest"
  DESTDIR=$dest shown cmake --install "$build"
  for path in games/pile_trick share/man-asked/man6/pile_trick.6 \
              share-asked/applications/pile_trick.desktop share-asked/metainfo/pile_trick.metainfo.xml \
              share-asked/icons/hicolor/48x48/apps/pile_trick.png \
              share/doc-asked/pile-trick/README.md share/doc-asked/pile-trick/changelog; do
    test -f "$dest/usr/$path" ||
      fail "not installed where asked: $path (installed: $(cd "$dest" && find . -type f | sort | tr '\n' ' '))"
  done
  [ ! -e "$dest/usr/bin" ] || fail "installed into bin/, though CMAKE_INSTALL_BINDIR=games"
}

# The manual page: its version and its release's date in its heading,
# the section on how the trick works, and nothing either formatter warns of.
manual_page() {
  local page=$prefix/share/man/man6/pile_trick.6
  has "$(sed -n 2p "$page")" "\"pile_trick $VERSION\"" || fail "the manual page does not show version $VERSION"
  has "$(sed -n 2p "$page")" " $RELEASED " || fail "the manual page is not dated $RELEASED, the release's"
  has_line "$(< "$page")" '.SH HOW IT WORKS' || fail "the manual page has no HOW IT WORKS"
  shown mandoc -Tlint -W warning "$page"
  [ -z "$(groff -man -ww -z "$page" 2>&1)" ] || { groff -man -ww -z "$page"; fail "groff warned"; }
}

# What the desktop entry means: the game in a terminal, started by the
# name the install gives it, under an icon the install puts in hicolor.
desktop_entry() {
  local entry=$prefix/share/applications/pile_trick.desktop program icon
  shown desktop-file-validate "$entry"
  [ "$(desktop_key Terminal "$entry")" = true ] || fail "the desktop entry does not start a terminal"
  program=$(desktop_key Exec "$entry")
  program=${program%% *}
  test -x "$prefix/bin/$program" || fail "the desktop entry starts $program, which is not installed"
  icon=$(desktop_key Icon "$entry")
  compgen -G "$prefix/share/icons/hicolor/*/apps/$icon.*" > /dev/null ||
    fail "the desktop entry's icon $icon is not installed in hicolor"
}

# AppStream's validator, pedantic, failing on any error or warning but
# those the project has decided: it has no domain of its own to make a
# reverse-DNS id of, nor a homepage, so the id is the plain name and there
# is no <url>; AppStream's wish for either is no failure.  (Read from its
# report, as each version of the validator knows other tags, and 1.0 takes
# only one --override.)  It reads the metainfo in the installed tree,
# where the desktop entry it names must be, and the program it names.
metainfo() {
  local file=$prefix/share/metainfo/pile_trick.metainfo.xml report found name
  report=$(appstreamcli validate-tree --pedantic --no-net --format=yaml "$prefix" 2>&1 || true)
  found=$(awk '/^- tag: / { tag = $3 } /^  severity: (error|warning)$/ { print tag }' <<< "$report" |
          grep -vxF -e cid-desktopapp-is-not-rdns -e url-homepage-missing || true)
  if [ -n "$found" ] || ! grep -q '^Passed: ' <<< "$report"; then
    printf '%s\n' "$report"
    fail "AppStream: ${found:-no report}"
  fi
  name=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$file")
  test -x "$prefix/bin/$name" || fail "the metainfo names the program $name, which is not installed"
  name=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$file")
  test -f "$prefix/share/applications/$name" ||
    fail "the metainfo names the desktop entry $name, which is not installed"
}

# The hardening the program was built to have here.  Control flow
# protection needs the C library's start files to carry it too; branch
# protection is AArch64's, where the compiler offers it.  Each is asked
# only where the platform can give it, of a hardening-check that knows it.
hardening() {
  local probe=$WORK/probe skip=()
  echo 'int main(void) { return 0; }' | gcc -x c -fcf-protection -o "$probe" -
  has "$(readelf -n "$probe")" 'IBT, SHSTK' || skip+=(--nocfprotection)
  if ! echo 'int main(void) { return 0; }' |
       gcc -x c -mbranch-protection=standard -o "$probe" - 2> /dev/null &&
     has "$(hardening-check --help 2>&1)" --nobranchprotection; then
    skip+=(--nobranchprotection)
  fi
  shown hardening-check "${skip[@]}" "$prefix/bin/pile_trick"
}

# Where the distribution keeps the licence in a place of its own, the
# install leaves it out, and the rest stays.
license_left_out() {
  local build=$WORK/no-license
  rm -rf "$build"
  shown cmake -S "$SOURCE" -B "$build" -DBUILD_TESTING=OFF -DPILE_TRICK_INSTALL_LICENSE=OFF
  shown cmake --build "$build"
  shown cmake --install "$build" --prefix "$build/prefix"
  test -f "$build/prefix/share/doc/pile-trick/README.md" || fail "README.md not installed"
  test ! -e "$build/prefix/share/doc/pile-trick/LICENSE" || fail "LICENSE installed all the same"
}

# A folder configured without its tests, configured again as the Quick
# start's second command does (its preset says nothing of BUILD_TESTING),
# says that they are off there, and what to pass.
tests_off_say_so() {
  local build=$WORK/tests-off said
  rm -rf "$build"
  shown cmake -S "$SOURCE" -B "$build" -DBUILD_TESTING=OFF
  said=$(cmake -S "$SOURCE" -B "$build" 2>&1) || { printf '%s\n' "$said"; fail "configuring again failed"; }
  has "$said" "Tests are off in this build folder (BUILD_TESTING=OFF): to build and run them here, configure it again with -DBUILD_TESTING=ON" ||
    { printf '%s\n' "$said"; fail "configuring again did not say that the tests are off, and what to pass"; }
}

# Configuring the package's checks where their checkers are missing
# (none found, as the cache says) names the Debian packages to install.
checkers_named() {
  local build=$WORK/no-checkers said
  rm -rf "$build"
  said=$(cmake -S "$SOURCE" -B "$build" -DBUILD_TESTING=OFF -DPILE_TRICK_PACKAGE_TESTS=ON -DPILE_TRICK_MANDOC= \
         -DPILE_TRICK_DESKTOP_FILE_VALIDATE= -DPILE_TRICK_APPSTREAMCLI= 2>&1) ||
    { printf '%s\n' "$said"; fail "configuring failed"; }
  has_indented_line "$said" "apt-get install mandoc desktop-file-utils appstream" ||
    { printf '%s\n' "$said"; fail "configuring did not name the packages of the missing checkers"; }
}

# Tests asked for (BUILD_TESTING=ON given) where there is no GoogleTest
# stop the configure, as a distribution's build must not pass having run
# none; not asked for, they are left out with a warning.
tests_asked_need_googletest() {
  local build=$WORK/no-googletest said
  local hidden=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DPILE_TRICK_GTEST_SOURCES="$WORK/no-such-folder")
  rm -rf "$build"
  ! said=$(cmake -S "$SOURCE" -B "$build" -DBUILD_TESTING=ON "${hidden[@]}" 2>&1) ||
    { printf '%s\n' "$said"; fail "configuring with the tests asked for and no GoogleTest passed"; }
  has "$said" "GoogleTest not found" || { printf '%s\n' "$said"; fail "it does not say that GoogleTest is missing"; }
  rm -rf "$build"
  said=$(cmake -S "$SOURCE" -B "$build" "${hidden[@]}" 2>&1) ||
    { printf '%s\n' "$said"; fail "configuring without GoogleTest, the tests not asked for, failed"; }
  has "$said" "tests are not built" || { printf '%s\n' "$said"; fail "it does not warn that the tests are left out"; }
}

# cpack after building the program alone packs it, and builds nothing
# more: not the tests, which the build has.
packs_only_what_is_built() {
  local build=$WORK/program-alone
  rm -rf "$build"
  shown cmake -S "$SOURCE" -B "$build" -DBUILD_TESTING=ON -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=OFF
  shown cmake --build "$build" --target pile_trick
  (cd "$build" && shown cpack -G DEB -B "$build/deb")
  test -f "$(echo "$build"/deb/pile-trick_*.deb)" || fail "no package made"
  test ! -e "$build/tests/pile_trick_tests" || fail "packing built the tests"
}

# --- a cross build by the packager's own means --------------------------
# As debhelper configures one: CMAKE_SYSTEM_NAME, CMAKE_SYSTEM_PROCESSOR
# and the cross compilers, and no toolchain file of the project's.
packagers_cross() {
  local build=$WORK/cross/$1
  shift
  rm -rf "$build"
  mkdir -p "$WORK/cross"
  cmake -S "$SOURCE" -B "$build" -DBUILD_TESTING=ON -DCMAKE_SYSTEM_NAME=Linux \
    -DCMAKE_C_COMPILER=aarch64-linux-gnu-gcc -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++ "$@" 2>&1
}

# With qemu-user installed, the suite is registered, to run under it.
cross_finds_its_emulator() {
  local said listed
  if ! command -v aarch64-linux-gnu-g++ > /dev/null || ! command -v qemu-aarch64 > /dev/null; then
    echo "no aarch64-linux-gnu-g++ or qemu-aarch64"
    exit 77
  fi
  said=$(packagers_cross aarch64 -DCMAKE_SYSTEM_PROCESSOR=aarch64) ||
    { printf '%s\n' "$said"; fail "configuring the cross build"; }
  listed=$(ctest --test-dir "$WORK/cross/aarch64" -N)
  has_line "$listed" '  Test #2: Suite.ListsItsTests' || { printf '%s\n' "$listed"; fail "no suite registered"; }
  has "$(< "$WORK/cross/aarch64/tests/CTestTestfile.cmake")" qemu-aarch64 ||
    fail "the suite does not run under qemu-aarch64"
}

# With no emulator for the processor, configuring stops and says what to do.
cross_without_emulator_stops() {
  local said
  command -v aarch64-linux-gnu-g++ > /dev/null || { echo "no aarch64-linux-gnu-g++"; exit 77; }
  ! said=$(packagers_cross none -DCMAKE_SYSTEM_PROCESSOR=no-such-processor) ||
    { printf '%s\n' "$said"; fail "configured, with no emulator for its tests"; }
  if ! has "$said" "apt-get install --no-install-recommends qemu-user" ||
     ! has "$said" CMAKE_CROSSCOMPILING_EMULATOR; then
    printf '%s\n' "$said"
    fail "it does not say to install qemu-user or name an emulator"
  fi
}

# --- the portable tarball ---------------------------------------------
# uname -m's name on the machines the tarball is for, by Debian's.
tarball=$WORK/tgz/pile_trick-$VERSION-linux-$(case $ARCH in
  amd64) echo x86_64 ;; arm64) echo aarch64 ;; armhf) echo armv6l ;; i386) echo i686 ;; *) echo "$ARCH" ;;
esac).tar.gz

# Packed by a user other than root where a user namespace can make one,
# so that a tarball owned by root is not so by chance of who packed it.
make_tarball() {
  local packer=(unshare --user --map-user=1234 --map-group=1234)
  "${packer[@]}" true 2> /dev/null || packer=()
  rm -rf "$WORK/tgz"
  (cd "$BUILD" && shown "${packer[@]}" cpack -G TGZ -B "$WORK/tgz")
  test -f "$tarball" || fail "not made: $tarball (made: $(ls "$WORK/tgz"))"
  mkdir "$WORK/tgz/unpacked"
  tar -xzf "$tarball" -C "$WORK/tgz/unpacked" --no-same-owner
}

# underlines_fit FILE: each line of = or - under a title is as long as it.
underlines_fit() {
  awk 'length($0) > 2 && /^(=+|-+)$/ && length($0) != length(above) {
         printf "%s: \"%s\" underlined by %d\n", FILENAME, above, length($0); bad = 1 }
       { above = $0 } END { exit bad }' "$1" || fail "underlines of the wrong length"
}

# Its four files, owned by root, the program stripped, the README's
# title underlined to its length.
tarball_contents() {
  local top listed owners modes
  top=$(basename "$tarball" .tar.gz)
  listed=$(tar -tzf "$tarball" | grep -v '/$' | LC_ALL=C sort | tr '\n' ' ')
  [ "$listed" = "$top/LICENSE $top/README.txt $top/pile_trick $top/pile_trick.6 " ] ||
    fail "the tarball holds: $listed"
  owners=$(tar --numeric-owner -tvzf "$tarball" | awk '{ print $2 }' | sort -u)
  [ "$owners" = 0/0 ] || fail "its files are owned by $owners, not root (0/0)"
  # Unpacked by root, readable by all, its folder and the program
  # runnable by all, and written by the owner alone.
  modes=$(tar -tvzf "$tarball" | awk '{
            want = ($6 ~ /\/$/ || $6 ~ /\/pile_trick$/) ? "rwxr-xr-x" : "rw-r--r--"
            if (substr($1, 2) != want) print $6 " is " $1 }')
  [ -z "$modes" ] || fail "in the tarball, $modes"
  ! has "$(readelf -S "$WORK/tgz/unpacked/$top/pile_trick")" .symtab || fail "the program is not stripped"
  underlines_fit "$WORK/tgz/unpacked/$top/README.txt"
}

# The packer on a folder of its own, whose files were made in the
# reverse of name order, as many as make the folder's own order unlikely
# to be sorted on any file system: packed in name order.
tarball_name_order() {
  local top=$WORK/order/pile_trick-0-linux-test n listed
  rm -rf "$WORK/order"
  mkdir -p "$top"
  for n in $(seq 40 -1 10); do echo "$n" > "$top/f$n"; done
  shown cmake -DCPACK_GENERATOR=TGZ -DCPACK_PACKAGE_FILES="$top.tar.gz" \
    -DCPACK_TOPLEVEL_DIRECTORY="$WORK/order" -DCPACK_PILE_TRICK_GZIP="$(command -v gzip)" \
    -P "$SOURCE/cmake/portable-owner.cmake"
  listed=$(tar -tzf "$top.tar.gz")
  [ "$listed" = "$(LC_ALL=C sort <<< "$listed")" ] || fail "not packed in name order: $listed"
}

# A whole game of the unpacked program, under the build's emulator.
tarball_plays() {
  local emulator
  read -r -a emulator <<< "${EMULATOR:-}"
  shown sh "$SOURCE/tests/whole_game.sh" "${emulator[@]}" \
    "$WORK/tgz/unpacked/$(basename "$tarball" .tar.gz)/pile_trick"
}

# --- the Debian package -----------------------------------------------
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

# The package, its program built for its architecture (the armhf one for
# ARMv6, linked statically, as every 32-bit Raspberry Pi runs it), and its
# files where Debian Policy has them.
# (Of an architecture not named here, the kind is not checked.)
deb_layout() {
  local contents path kind
  [ "$(dpkg-deb -f "$deb" Version)" = "$VERSION" ] || fail "$deb: wrong Version"
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$ARCH" ] || fail "$deb: wrong Architecture"
  case $ARCH in
    amd64) kind="ELF64 x86-64" ;; arm64) kind="ELF64 AArch64" ;; armhf) kind="ELF32 ARM" ;;
    i386) kind="ELF32 i386" ;; s390x) kind="ELF64 S/390" ;; *) kind= ;;
  esac
  [ -z "$kind" ] || [ "$(elf_kind "$deb_program")" = "$kind" ] ||
    fail "the program is not for $ARCH: $(elf_kind "$deb_program")"
  if [ "$ARCH" = armhf ]; then
    has "$(readelf -A "$deb_program")" 'Tag_CPU_arch: v6' || fail "the armhf program is not built for ARMv6"
    ! has "$(readelf -d "$deb_program" 2>&1)" NEEDED || fail "the armhf program is not linked statically"
  fi
  contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
  for path in ./usr/games/pile_trick ./usr/share/man/man6/pile_trick.6.gz \
              ./usr/share/doc/pile-trick/copyright ./usr/share/doc/pile-trick/changelog.gz \
              ./usr/share/applications/pile_trick.desktop ./usr/share/metainfo/pile_trick.metainfo.xml \
              ./usr/share/icons/hicolor/scalable/apps/pile_trick.svg \
              ./usr/share/icons/hicolor/48x48/apps/pile_trick.png; do
    has_line "$contents" "$path" || fail "missing from the package: $path"
  done
  # lintian's override for a static link, only where the program is one.
  path=./usr/share/lintian/overrides/pile-trick
  if has "$(readelf -d "$deb_program" 2>&1)" NEEDED; then
    ! has_line "$contents" "$path" || fail "the program is linked dynamically, yet the package has $path"
  else
    has_line "$contents" "$path" || fail "the program is linked statically, and the package has no $path"
  fi
}

# The package needs only the C library, the newest version its program's
# symbols name, which the README says every package needs; a program
# linked statically needs nothing.
deb_depends() {
  local depends newest
  depends=$(dpkg-deb -f "$deb" Depends)
  if ! has "$(readelf -d "$deb_program" 2>&1)" NEEDED; then
    [ -z "$depends" ] || fail "a static program, yet Depends: $depends"
    return
  fi
  newest=$(grep -o 'GLIBC_[0-9.]*' <<< "$(objdump -T "$deb_program")" | sed 's/GLIBC_//' | sort -V | tail -n 1)
  [ "$depends" = "libc6 (>= $newest)" ] || fail "Depends: $depends, not libc6 (>= $newest)"
  has "$(< "$SOURCE/README.md")" "GNU C library $newest or later" ||
    fail "the README does not say that the packages need the GNU C library $newest"
}

# lintian, failing on any error or warning; only its note that it runs as
# root is left out.  lintian 2.117 and later run AppStream's validator,
# without the project's decisions: where it does, Package.Metainfo stands
# in its place.
deb_lintian() {
  local said suppress=()
  lintian-explain-tags appstream-metadata-validation-failed > /dev/null 2>&1 &&
    suppress=(--suppress-tags appstream-metadata-validation-failed)
  said=$(lintian --pedantic --display-info --fail-on error,warning "${suppress[@]}" "$deb" 2>&1) ||
    { printf '%s\n' "$said"; fail "lintian"; }
  said=$(grep -v '^running with root privileges' <<< "$said" || true)
  [ -z "$said" ] || { printf '%s\n' "$said"; fail "lintian"; }
}

# --- the source release -----------------------------------------------
# The release is made from the commit by cmake/source-release.cmake, as
# the package_source target makes it: here from a clone of the commit,
# so that changes not yet committed leave the checks be, three times, a
# second apart, under two umasks, and once by the script alone with its
# defaults.
source_dir=$WORK/source
commit=$source_dir/commit
name=pile_trick-$VERSION
script=$SOURCE/cmake/source-release.cmake

# In a source release, with no git, there is nothing to check: skipped.
need_git() {
  git -C "$SOURCE" rev-parse --git-dir > /dev/null 2>&1 || { echo "not a git checkout"; exit 77; }
}

make_source() {
  need_git
  rm -rf "$source_dir"
  mkdir -p "$source_dir/first" "$source_dir/second" "$source_dir/plain"
  git clone -q "$SOURCE" "$commit"
  (umask 022 && shown cmake -DSOURCE="$commit" -DNAME="$name" -DOUTPUT="$source_dir/first" -P "$script")
  sleep 1
  (umask 077 && shown cmake -DSOURCE="$commit" -DNAME="$name" -DOUTPUT="$source_dir/second" -P "$script")
  (cd "$source_dir/plain" && shown cmake -P "$commit/cmake/source-release.cmake")
}

# Exactly the files git tracks, under one folder, and nothing else made.
source_files() {
  need_git
  local release=$source_dir/first/$name.tar.gz listed tracked
  [ "$(ls -A "$source_dir/first")" = "$name.tar.gz" ] || fail "made beside it: $(ls -A "$source_dir/first")"
  listed=$(tar -tzf "$release" | grep -v '/$')
  tracked=$(git -C "$commit" ls-files | sed "s,^,$name/,")
  [ "$listed" = "$tracked" ] || fail "it does not hold exactly the tracked files:
$(diff <(echo "$tracked") <(echo "$listed"))"
}

# Owned by root, dated by the commit, readable by all and writable by the
# owner alone whatever the umask, and no time in the gzip header.
source_stamps() {
  need_git
  local release=$source_dir/second/$name.tar.gz commit_date stamp modes
  [ "$(od -An -tx1 -j4 -N4 "$release" | tr -d ' ')" = 00000000 ] || fail "a time in its gzip header"
  commit_date=$(date -u -d "@$(git -C "$commit" log -1 --format=%ct)" '+%F %T')
  stamp=$(TZ=UTC tar --full-time -tvzf "$release" | awk '{ print $2, $4, $5 }' | sort -u)
  [ "$stamp" = "root/root $commit_date" ] || fail "not owned by root and dated $commit_date: $stamp"
  modes=$(tar -tvzf "$release" | awk '{ print $1 }' | sort -u | tr '\n' ' ')
  [ "$modes" = "-rw-r--r-- -rwxr-xr-x drwxr-xr-x " ] || fail "the modes: $modes"
}

# The same bytes each time, by the target's way and the script's alone.
source_same_bytes() {
  need_git
  cmp "$source_dir/first/$name.tar.gz" "$source_dir/second/$name.tar.gz"
  cmp "$source_dir/first/$name.tar.gz" "$source_dir/plain/$name.tar.gz"
}

# A clone whose changelog is dated early in a month and a year, so that
# the day and the month cannot be taken for each other, and then not
# committed: the manual page and the metainfo read the date right, and
# the release refuses the clone, names the file and leaves nothing.
source_refuses_changes() {
  need_git
  local clone=$WORK/clone said
  rm -rf "$clone"
  git clone -q "$SOURCE" "$clone"
  sed -i '0,/^ -- /{/^ -- /s/, [0-9]* [A-Z][a-z]* [0-9]* /, 05 Feb 2026 /}' "$clone/doc/changelog"
  shown cmake -S "$clone" -B "$clone/build" -DBUILD_TESTING=OFF
  has "$(sed -n 2p "$clone/build/pile_trick.6")" " 2026-02-05 " || fail "the manual page misreads 05 Feb 2026"
  has "$(< "$clone/build/pile_trick.metainfo.xml")" 'date="2026-02-05"' || fail "the metainfo misreads 05 Feb 2026"
  mkdir "$clone/out"
  ! said=$(cmake -DSOURCE="$clone" -DNAME="$name" -DOUTPUT="$clone/out" -P "$script" 2>&1) ||
    fail "a release was made from files not committed"
  has "$said" doc/changelog || { printf '%s\n' "$said"; fail "the refusal names no file"; }
  [ -z "$(ls -A "$clone/out")" ] || fail "a refused release left: $(ls -A "$clone/out")"
}

# A checkout git refuses, as one another user owns: the release says why,
# and how to let git read it, and makes nothing.  (git's own test switch
# plays the other owner; no setting of the machine's lets it pass.)
source_says_why_git_refuses() {
  need_git
  local out=$WORK/refused said long
  rm -rf "$out"
  mkdir "$out"
  # At a path long enough for CMake to wrap a message's lines, as a
  # checkout's may be.
  long=$WORK/refused/a-folder-whose-name-is-long-enough-to-wrap-a-line/checkout
  mkdir -p "$(dirname "$long")"
  ln -s "$SOURCE" "$long"
  ! said=$(GIT_TEST_ASSUME_DIFFERENT_OWNER=1 GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null \
           cmake -DSOURCE="$long" -DOUTPUT="$out" -P "$script" 2>&1) || fail "a release was made"
  rm -r "$WORK/refused/a-folder-whose-name-is-long-enough-to-wrap-a-line"
  if ! has "$said" "another user owns it" || has "$said" "is none"; then
    printf '%s\n' "$said"
    fail "it does not say that git refuses the checkout"
  fi
  # The command whole, on a line of its own, to copy.
  has_indented_line "$said" "git config --global --add safe.directory $long" ||
    { printf '%s\n' "$said"; fail "it does not say, on a line of its own, how to let git read the checkout"; }
  [ -z "$(ls -A "$out")" ] || fail "a refused release left: $(ls -A "$out")"
}

# --- the Windows zip ----------------------------------------------------
zip_dir=$WORK/zip

make_zip() {
  rm -rf "$zip_dir"
  mkdir -p "$zip_dir/unzipped"
  (cd "$BUILD" && shown cpack -G ZIP -B "$zip_dir")
  (cd "$zip_dir/unzipped" && shown cmake -E tar xf "$zip_dir/pile_trick-$VERSION-windows-x86_64.zip")
}

# The stripped program, its manual as a page, a README that points to it
# and the licence, those two texts with Windows' line ends.
zip_contents() {
  local unzipped=$zip_dir/unzipped/pile_trick-$VERSION-windows-x86_64 text
  [ "$(LC_ALL=C ls "$unzipped")" = "$(printf 'LICENSE.txt\nREADME.txt\nmanual.html\npile_trick.exe')" ] ||
    fail "the zip holds: $(ls "$unzipped")"
  has "$(< "$unzipped/manual.html")" 'id="HOW_IT_WORKS"' || fail "the zip's manual lacks HOW IT WORKS"
  has "$(< "$unzipped/README.txt")" manual.html || fail "the zip's README.txt does not point to its manual"
  underlines_fit <(tr -d '\r' < "$unzipped/README.txt")
  ! has "$("$OBJDUMP" -h "$unzipped/pile_trick.exe")" debug || fail "pile_trick.exe in the zip is not stripped"
  for text in LICENSE.txt README.txt; do
    ! grep -qv $'\r$' "$unzipped/$text" || fail "$text in the zip has lines without Windows' line ends"
  done
}

# --- the flags each kind of build is given, a table of cases ------------
# flags_decided CASE ITEM...: the case configured in a folder of its own,
# and the flags it gives read from the build files (the program's compile
# line, the program's link line), where the packager's own count too.
# Settings: cxx:CXXFLAGS ld:LDFLAGS preset:NAME arg:CMAKE_ARGUMENT, and
# needs:PROGRAM, without which the case is skipped; in CXXFLAGS,
# @FORTIFIED@ names a header that sets _FORTIFY_SOURCE, as a compiler
# that fortifies by itself does (Ubuntu's), and in an argument
# @REFUSING@ a compiler that refuses two flags.  Checks: compile:FLAG
# and link:FLAG there exactly once, nocompile:FLAG and nolink:FLAG not at
# all, says:TEXT in what configuring printed.  (tests/package/CMakeLists.txt
# holds the table.)
flags_decided() {
  # (Each case's own stand-ins, which the other cases, run at once, never
  # write while it runs them.)
  local build=$WORK/decided/$1 tools=$WORK/decided/$1.tools cxx='' ld='' args=() checks=() said=() item flag words count
  shift
  for item; do
    case $item in
      cxx:*) cxx=${item#cxx:} cxx=${cxx//@FORTIFIED@/$tools/fortified.h} ;;
      ld:*) ld=${item#ld:} ;;
      preset:*) args+=(--preset "${item#preset:}") ;;
      arg:*) args+=("${item#arg:}") args[-1]=${args[-1]//@REFUSING@/$tools/refusing-c++} ;;
      needs:*) command -v "${item#needs:}" > /dev/null || { echo "no ${item#needs:}"; exit 77; } ;;
      says:*) said+=("${item#says:}") ;;
      *) checks+=("$item") ;;
    esac
  done
  rm -rf "$build" "$tools"
  mkdir -p "$tools"
  # A compiler that fortifies by itself does so only when it optimises.
  printf '%s\n' '#ifdef __OPTIMIZE__' '#define _FORTIFY_SOURCE 2' '#endif' > "$tools/fortified.h"
  # A toolchain that refuses two of the flags, as an older one may.
  # shellcheck disable=SC2016 # the wrapper's own variables
  printf '%s\n' '#!/bin/sh' 'for arg; do' '  case $arg in' \
    '    -fstack-clash-protection | -Wl,-z,now) echo "refused: $arg" >&2; exit 1 ;;' '  esac' 'done' \
    'exec c++ "$@"' > "$tools/refusing-c++"
  chmod +x "$tools/refusing-c++"
  CXXFLAGS=$cxx LDFLAGS=$ld cmake -S "$SOURCE" -B "$build" -G "Unix Makefiles" -DBUILD_TESTING=OFF \
    "${args[@]}" > "$build.configure.log" 2>&1 ||
    { cat "$build.configure.log" >&2; fail "configuring $build"; }
  for item in "${said[@]}"; do
    has "$(< "$build.configure.log")" "$item" || { cat "$build.configure.log"; fail "configuring did not say: $item"; }
  done
  local compile link
  compile=$(sed -n 's/^CXX_\(FLAGS\|DEFINES\) = //p' "$build/CMakeFiles/pile_trick.dir/flags.make")
  link=$(< "$build/CMakeFiles/pile_trick.dir/link.txt")
  for item in "${checks[@]}"; do
    flag=${item#*:}
    case $item in
      compile:* | nocompile:*) words=$compile ;;
      link:* | nolink:*) words=$link ;;
      *) fail "no such check: $item" ;;
    esac
    count=$(tr ' ' '\n' <<< "$words" | grep -cxF -- "$flag" || true)
    case $item in
      no*) [ "$count" -eq 0 ] || fail "${item#no}: given, in: $words" ;;
      *) [ "$count" -eq 1 ] || fail "$item: given $count times, in: $words" ;;
    esac
  done
}

# --- a packager's flags, each a build of its own -----------------------
# sub_build NAME [cmake args]: WORK/flags/NAME configured and built from
# SOURCE, verbosely, with CXXFLAGS and LDFLAGS as the caller sets them;
# its logs beside it.  Prints its folder.
sub_build() {
  local build=$WORK/flags/$1
  shift
  rm -rf "$build"
  mkdir -p "$WORK/flags"
  cmake -S "$SOURCE" -B "$build" -DBUILD_TESTING=OFF -DPILE_TRICK_WARNINGS_AS_ERRORS=ON "$@" \
    > "$build.configure.log" 2>&1 || { cat "$build.configure.log" >&2; fail "configuring $build"; }
  cmake --build "$build" --verbose > "$build.build.log" 2>&1 ||
    { cat "$build.build.log" >&2; fail "building $build"; }
  echo "$build"
}

# commands BUILD: its compile and link commands, one a line.
commands() { grep -e ' -c ' -e ' -o pile_trick ' "$1.build.log"; }

# No flag given twice in any one command.
none_twice() {
  local twice
  twice=$(commands "$1" | while read -r line; do
            tr ' ' '\n' <<< "$line" | grep -e '^-[fWD]' -e '^-pie$' -e '^--\?specs' | sort | uniq -d
          done | sort -u)
  [ -z "$twice" ] || fail "given twice: $twice"
}

# Flags that say nothing of hardening, and the project's off: it adds
# none of it, PIE options included.
flags_neutral() {
  local build ours
  build=$(CXXFLAGS=-O2 LDFLAGS='' sub_build neutral -DPILE_TRICK_HARDENING=OFF)
  ours=$(commands "$build" | tr ' ' '\n' | grep -e '^-fstack-' -e '^-fcf-protection' -e '^-fPIE$' \
           -e '^-pie$' -e '_FORTIFY_SOURCE' -e '-z,relro' -e '-z,now' | sort -u || true)
  [ -z "$ours" ] || fail "hardening off, yet: $ours"
}

# Fedora's flags, whose specs files make the program position-independent
# (written here as Fedora's say it): nothing given twice, no PIE option
# beside them.
flags_fedora() {
  local specs=$WORK/flags build
  mkdir -p "$specs"
  printf '*cc1_options:\n+ %%{!r:%%{!fpie:%%{!fPIE:%%{!fpic:%%{!fPIC:%%{!fno-pic:-fPIE}}}}}}\n\n' \
    > "$specs/redhat-hardened-cc1"
  printf '*self_spec:\n+ %%{!static:%%{!shared:%%{!r:-pie}}}\n\n*link:\n+ -z now\n\n' \
    > "$specs/redhat-hardened-ld"
  build=$(CXXFLAGS="-O2 -flto=auto -ffat-lto-objects -fexceptions -g -grecord-gcc-switches -pipe -Wall \
-Werror=format-security -Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=3 -Wp,-D_GLIBCXX_ASSERTIONS \
-specs=$specs/redhat-hardened-cc1 -fstack-protector-strong -m64 -march=x86-64 -mtune=generic \
-fasynchronous-unwind-tables -fstack-clash-protection -fcf-protection -fno-omit-frame-pointer" \
    LDFLAGS="-Wl,-z,relro -Wl,--as-needed -Wl,-z,now -specs=$specs/redhat-hardened-ld -Wl,--build-id=sha1" \
    sub_build fedora -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  none_twice "$build"
  ! commands "$build" | grep -qw -e -fPIE -e -pie || fail "PIE options beside the packager's specs"
  has "$(readelf -h "$build/pile_trick")" 'DYN (' || fail "the specs made no PIE: this check is void"
}

# Debian's flags with all hardening off, and the project's off too: the
# program has none of it.
flags_debian_off() {
  local build
  export DEB_BUILD_MAINT_OPTIONS=hardening=-all
  build=$(CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS)" LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
          sub_build debian-off -DPILE_TRICK_HARDENING=OFF)
  ! has "$(readelf -d "$build/pile_trick")" BIND_NOW || fail "hardening off, yet BIND_NOW"
  ! has "$(readelf -W --dyn-syms "$build/pile_trick")" __stack_chk_fail ||
    fail "hardening off, yet the stack protector"
}

# Debian's usual flags, with Fedora's LTO and without Debian's own mapping
# of paths: nothing given twice, no IPO on top of theirs, and debug
# information that names the real folders.  (CMake links with CXXFLAGS
# too, so -flto=auto there is on both.)
flags_debian_lto() {
  local build uses comp_dir
  export DEB_BUILD_MAINT_OPTIONS=reproducible=-fixfilepath,-fixdebugpath
  build=$(CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) -flto=auto" \
          LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" sub_build debian-lto -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  uses=$(grep 'pile_trick builds with' "$build.configure.log")
  ! has "$uses" interprocedural || fail "IPO on top of the packager's -flto: $uses"
  none_twice "$build"
  comp_dir=$(grep -m 1 DW_AT_comp_dir <<< "$(readelf --debug-dump=info "$build/pile_trick")")
  has "$comp_dir" "$build" || fail "the debug information does not name the build folder: $comp_dir"
}

# Their -static and -static-pie decide too: no -pie beside them, which
# would make either a dynamically linked program, and configure says what
# the program is.
flags_static() {
  local link build program
  for link in -static -static-pie; do
    build=$(LDFLAGS=$link sub_build "link$link")
    has "$(< "$build.configure.log")" "linked statically" || fail "$link: configure does not say so"
    ! grep -e ' -o pile_trick ' "$build.build.log" | grep -qw -e -pie || fail "$link: -pie added"
    program=$(readelf -lhd "$build/pile_trick" 2>&1)
    if has "$program" NEEDED || has "$program" 'program interpreter'; then
      fail "$link: the program is dynamically linked"
    fi
    if [ "$link" = -static-pie ] && ! has "$program" 'DYN ('; then
      fail "$link: the program is not position-independent"
    fi
  done
}

# The same sources in two folders of other names, each built out of its
# tree in a folder of another name again, give the same bytes: the
# program, with debug information (which names files, and folders if
# anything does), and the .deb, dated alike.
reproducible() {
  need_git
  local repro=$WORK/repro tree build epoch
  epoch=$(git -C "$SOURCE" log -1 --format=%ct)
  rm -rf "$repro"
  for tree in one/pile_trick elsewhere-two/pile_trick; do
    mkdir -p "$repro/$tree"
    git -C "$SOURCE" ls-files -z | (cd "$SOURCE" && xargs -0 cp --parents -t "$repro/$tree")
  done
  for tree in one elsewhere-two; do
    build=$repro/build-of-$tree
    shown cmake -S "$repro/$tree/pile_trick" -B "$build" -DBUILD_TESTING=OFF \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPILE_TRICK_MAP_PATHS=ON
    shown cmake --build "$build"
    (cd "$build" && SOURCE_DATE_EPOCH=$epoch shown cpack -G DEB -B "$build/deb")
  done
  cmp "$repro/build-of-one/pile_trick" "$repro/build-of-elsewhere-two/pile_trick"
  cmp "$(echo "$repro"/build-of-one/deb/*.deb)" "$(echo "$repro"/build-of-elsewhere-two/deb/*.deb)"
}

"$@"
