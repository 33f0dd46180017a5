# SPDX-License-Identifier: MIT
# Run by cpack before it makes a package: for the tarball alone (cpack -G
# TGZ), the install laid out flat for a program that is unpacked and run
# where it lies, on any Linux: the program, its manual page, the licence
# and a short README.  Only a program linked statically runs whatever the
# system's C library, so any other is refused.
if(NOT CPACK_GENERATOR STREQUAL "TGZ")
  return()
endif()
set(top ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
set(usr ${top}${CPACK_PACKAGING_INSTALL_PREFIX})
set(program ${usr}/${CPACK_PILE_TRICK_BINDIR}/pile_trick)

include(${CMAKE_CURRENT_LIST_DIR}/program-needs.cmake)
program_needs(${program} ${CPACK_PILE_TRICK_OBJDUMP} needs)
if(needs)
  message(FATAL_ERROR "the tarball is for a program linked statically, which runs on any "
                      "Linux; this one needs libraries of the system: build it with "
                      "cmake --preset portable")
endif()

# The licence's notice goes with every copy, whether the install has it
# or not.
set(files
  ${program}
  ${usr}/${CPACK_PILE_TRICK_MANDIR}/man6/pile_trick.6
  ${CPACK_PILE_TRICK_SOURCE_DIR}/LICENSE)
set(flat ${top}.flat)
file(REMOVE_RECURSE ${flat})
file(COPY ${files} DESTINATION ${flat})
file(COPY ${CPACK_PILE_TRICK_BINARY_DIR}/README-linux.txt DESTINATION ${flat}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RENAME ${flat}/README-linux.txt ${flat}/README.txt)
file(REMOVE_RECURSE ${top})
file(RENAME ${flat} ${top})
