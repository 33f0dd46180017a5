# SPDX-License-Identifier: MIT
# Read by cpack for each package of a cross build: the Debian package's
# dependency on the C library, computed for the target.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

set(program ${CPACK_PILE_TRICK_PROGRAM_DIR})
if(CPACK_PILE_TRICK_MULTI_CONFIG)
  string(APPEND program /${CPACK_BUILD_CONFIG})
endif()
string(APPEND program /pile_trick)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)

# A program linked statically needs no library of the system: no Depends.
include(${CMAKE_CURRENT_LIST_DIR}/program-needs.cmake)
program_needs(${program} ${CPACK_PILE_TRICK_OBJDUMP} needs)
if(NOT needs)
  return()
endif()

# A dynamic one runs on any C library that has the newest GLIBC symbol
# version it uses; Debian's libc6 versions follow glibc's.
execute_process(COMMAND ${CPACK_PILE_TRICK_OBJDUMP} -T ${program}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
string(REGEX MATCHALL "GLIBC_[0-9]+(\\.[0-9]+)*" versions "${symbols}")
if(failed OR NOT versions)
  message(FATAL_ERROR "cannot read the C library versions ${program} needs")
endif()
set(newest 0)
foreach(version IN LISTS versions)
  string(REPLACE "GLIBC_" "" version ${version})
  if(version VERSION_GREATER newest)
    set(newest ${version})
  endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${newest})")
