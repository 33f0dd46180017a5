# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# .ci/run's stages that play the program on other Debian releases, each in
# a minimal system tree of its own, made with debootstrap in the stage's
# folder; .ci/run sets root and readme_*_command, and unmounts the trees
# (trees) when it ends, however it ends.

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

# The amd64 package as the README makes it, in DIR/deb.
make_deb() {
  configure default "$1/deb-build" -DBUILD_TESTING=OFF -DPILE_TRICK_MAP_PATHS=ON
  build "$1/deb-build"
  (cd "$1/deb-build" && logged "$1/deb.cpack.log" cpack -G DEB -B "$1/deb")
}

# Debian 13 as a new user has it: the Quick start's packages, then its two
# lines in a clone's files, as an ordinary user; and the package built
# here, installed with apt and played.
# shellcheck disable=SC2154 # the readme commands are .ci/run's
stage_debian13() {
  local dir tree player deb packages
  dir=$(stage_dir debian13)
  tree=$dir/tree
  make_tree trixie "$tree"
  read -r -a packages <<< "$(readme_packages)"
  tree_apt "$tree" "${packages[@]}"
  mkdir "$tree/home/player/pile_trick"
  git ls-files -z | xargs -0 cp --parents -t "$tree/home/player/pile_trick"
  chroot "$tree" chown -R player:player /home/player/pile_trick
  player=(chroot --userspec=player:player "$tree" env -i HOME=/home/player
          PATH=/usr/local/bin:/usr/bin:/bin:/usr/games LANG=C.UTF-8 sh -c)
  logged "$dir/play.log" sh tests/whole_game.sh "${player[@]}" "cd ~/pile_trick && $readme_play_command"
  logged "$dir/readme.log" "${player[@]}" "cd ~/pile_trick && $readme_test_command"
  test_figures "$dir/readme.log"

  make_deb "$dir"
  deb=$(echo "$dir"/deb/pile-trick_*_amd64.deb)
  cp "$deb" "$tree/tmp/"
  tree_apt "$tree" "/tmp/$(basename "$deb")"
  logged "$dir/package.log" sh tests/whole_game.sh "${player[@]}" pile_trick
  figures+=("the package played")
}

# Debian 11's C library is older than the package needs: apt refuses it,
# as the README quotes, and the portable program plays there.
stage_debian11() {
  local dir tree build tarball refused said
  dir=$(stage_dir debian11)
  build=$dir/build
  build_and_test portable "$build"
  tarball=$(echo "$build"/tests/package/tgz/pile_trick-*-linux-x86_64.tar.gz)
  tree=$dir/tree
  make_tree bullseye "$tree"
  tar -xzf "$tarball" -C "$tree/home/player" --no-same-owner
  logged "$dir/play.log" sh tests/whole_game.sh chroot --userspec=player:player "$tree" \
    "/home/player/$(basename "$tarball" .tar.gz)/pile_trick"
  figures+=("$(basename "$tarball") played")

  make_deb "$dir"
  cp "$dir"/deb/pile-trick_*_amd64.deb "$tree/tmp/"
  refused=$dir/refused.log
  ! chroot "$tree" sh -c 'apt-get -qq update && apt-get install -y --no-install-recommends /tmp/*.deb' \
    > "$refused" 2>&1 || fail "apt installed the package on Debian 11"
  said=$(grep -o 'Depends: libc6 (>= [0-9.]*) but [0-9.]*' "$refused") ||
    { cat "$refused"; fail "apt refused the package for another reason"; }
  has "$(< README.md)" "$said" || fail "the README does not quote apt's refusal: $said"
}
