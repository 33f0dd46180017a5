#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The checks of the install and the Debian package, one a ctest test:
#   bash check.sh NAME
# with, in the environment (tests/package/CMakeLists.txt sets them):
#   SOURCE   the project's folder        BUILD    the build folder
#   WORK     this suite's scratch folder VERSION  the version built
#   RELEASED the newest release's date   ARCH     the .deb's architecture
# Each says nothing when it passes, and what failed when it fails.
set -euo pipefail
prefix=$WORK/prefix
deb=$WORK/deb/pile-trick_${VERSION}_$ARCH.deb

fail() { echo "FAILED: $*" >&2; exit 1; }
# Whether text holds string, or a line that is exactly string.
has() { grep -qF -- "$2" <<< "$1"; }
has_line() { grep -qxF -- "$2" <<< "$1"; }
# shown COMMAND...: runs it, showing what it said only when it fails.
shown() {
  local said
  said=$("$@" 2>&1) || { printf '%s\n' "$said"; fail "$*"; }
}
desktop_key() { sed -n "s/^$1=//p" "$2"; }

# --- fixtures: the install and the package, made afresh ---------------
make_install() {
  rm -rf "$prefix"
  shown cmake --install "$BUILD" --prefix "$prefix" --strip
}

make_package() {
  rm -rf "$WORK/deb"
  cd "$BUILD" && shown cpack -G DEB -B "$WORK/deb"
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
# only one --override.)  What the metainfo names must be installed.
metainfo() {
  local file=$prefix/share/metainfo/pile_trick.metainfo.xml report found name
  report=$(appstreamcli validate --pedantic --no-net --format=yaml "$file" 2>&1 || true)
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

# --- the Debian package -----------------------------------------------
deb_layout() {
  local contents path
  [ "$(dpkg-deb -f "$deb" Version)" = "$VERSION" ] || fail "$deb: wrong Version"
  [ "$(dpkg-deb -f "$deb" Architecture)" = "$ARCH" ] || fail "$deb: wrong Architecture"
  contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
  for path in ./usr/games/pile_trick ./usr/share/man/man6/pile_trick.6.gz \
              ./usr/share/doc/pile-trick/copyright ./usr/share/doc/pile-trick/changelog.gz \
              ./usr/share/applications/pile_trick.desktop ./usr/share/metainfo/pile_trick.metainfo.xml \
              ./usr/share/icons/hicolor/scalable/apps/pile_trick.svg \
              ./usr/share/icons/hicolor/48x48/apps/pile_trick.png; do
    has_line "$contents" "$path" || fail "missing from the package: $path"
  done
}

# The package needs only the C library, the newest version its program's
# symbols name, which the README says every package needs; a program
# linked statically needs nothing.
deb_depends() {
  local depends program newest
  depends=$(dpkg-deb -f "$deb" Depends)
  program=$WORK/deb-program
  dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/games/pile_trick > "$program"
  if ! has "$(readelf -d "$program" 2>&1)" NEEDED; then
    [ -z "$depends" ] || fail "a static program, yet Depends: $depends"
    return
  fi
  newest=$(grep -o 'GLIBC_[0-9.]*' <<< "$(objdump -T "$program")" | sed 's/GLIBC_//' | sort -V | tail -n 1)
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

"$1"
