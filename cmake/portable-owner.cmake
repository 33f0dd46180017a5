# SPDX-License-Identifier: MIT
# Run by cpack after it has made a package: the tarball (cpack -G TGZ)
# packed again with its files owned by root, 0/0, as a user expects of
# files unpacked from a download, and not by whoever packed it (cpack's
# own archives keep the packer's ids).  GNU tar packs, in name order,
# with no write for group or others whatever the packer's umask, and
# with no time later than SOURCE_DATE_EPOCH where that is set, so that
# the same build packs to the same bytes; gzip -n writes no time in its
# header.
if(NOT CPACK_GENERATOR STREQUAL "TGZ")
  return()
endif()
find_program(TAR NAMES gtar tar)
if(NOT TAR OR NOT CPACK_PILE_TRICK_GZIP)
  message(FATAL_ERROR "the tarball is packed by GNU tar and gzip (Debian: apt-get install tar gzip)")
endif()
set(tarball ${CPACK_PACKAGE_FILES})
get_filename_component(top ${tarball} NAME)
string(REGEX REPLACE "\\.tar\\.gz$" "" top ${top})
set(packed ${CPACK_TOPLEVEL_DIRECTORY}/${top})
if(NOT IS_DIRECTORY ${packed})
  message(FATAL_ERROR "not where cpack left it: ${packed}")
endif()
set(dated "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(dated --mtime=@$ENV{SOURCE_DATE_EPOCH} --clamp-mtime)
endif()
execute_process(
  COMMAND ${TAR} --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
          --mode=go-w ${dated} --directory=${CPACK_TOPLEVEL_DIRECTORY} ${top}
  COMMAND ${CPACK_PILE_TRICK_GZIP} -9n
  OUTPUT_FILE ${tarball}.repacked RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "packing ${tarball} again failed: ${failed}")
endif()
file(RENAME ${tarball}.repacked ${tarball})
