# SPDX-License-Identifier: MIT
# Run by cpack before it makes a package: for the Debian package alone,
# the install rearranged as Debian Policy has it.  The program goes to
# /usr/games; the manual page and the changelog are compressed, with no
# time in the gzip header, so that the package's bytes depend on the
# sources alone; Debian's machine-readable copyright file stands for the
# licence, and the README, which the package's description covers, is
# left out.  A program linked statically says why to lintian.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
if(NOT CPACK_PILE_TRICK_GZIP)
  message(FATAL_ERROR "the Debian package needs gzip (Debian: apt-get install gzip)")
endif()
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${usr}/share/doc/pile-trick)
set(man6 ${usr}/share/man/man6)

# in_place(dir...): folders as the install makes them, whatever the umask.
function(in_place)
  file(MAKE_DIRECTORY ${ARGN})
  file(CHMOD ${ARGN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

# compress(file): file.gz in place of file.
function(compress file)
  execute_process(COMMAND ${CPACK_PILE_TRICK_GZIP} -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# remove_if_empty(dir): a folder the moves above have emptied.
function(remove_if_empty dir)
  file(GLOB left ${dir}/*)
  if(NOT left)
    file(REMOVE_RECURSE ${dir})
  endif()
endfunction()

if(NOT CPACK_PILE_TRICK_BINDIR STREQUAL "games")
  in_place(${usr}/games)
  file(RENAME ${usr}/${CPACK_PILE_TRICK_BINDIR}/pile_trick ${usr}/games/pile_trick)
  remove_if_empty(${usr}/${CPACK_PILE_TRICK_BINDIR})
endif()

set(page ${usr}/${CPACK_PILE_TRICK_MANDIR}/man6/pile_trick.6)
if(NOT page STREQUAL "${man6}/pile_trick.6")
  in_place(${man6})
  file(RENAME ${page} ${man6}/pile_trick.6)
  remove_if_empty(${usr}/${CPACK_PILE_TRICK_MANDIR}/man6)
endif()
compress(${man6}/pile_trick.6)

file(REMOVE_RECURSE ${usr}/${CPACK_PILE_TRICK_DOCDIR})
in_place(${doc})
file(COPY ${CPACK_PILE_TRICK_SOURCE_DIR}/doc/copyright ${CPACK_PILE_TRICK_SOURCE_DIR}/doc/changelog
     DESTINATION ${doc} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
compress(${doc}/changelog)

if(CPACK_PILE_TRICK_STATIC)
  in_place(${usr}/share/lintian ${usr}/share/lintian/overrides)
  configure_file(${CPACK_PILE_TRICK_SOURCE_DIR}/doc/lintian-overrides
                 ${usr}/share/lintian/overrides/pile-trick COPYONLY)
  file(CHMOD ${usr}/share/lintian/overrides/pile-trick
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
