# SPDX-License-Identifier: MIT
# The source release, run by the package_source target: OUTPUT/NAME.tar.gz,
# the files git tracks as the commit HEAD has them, under one top folder
# NAME/.  git archive dates every file by the commit and gives them owner
# root and the modes git keeps; gzip -n writes no time in its header.  So
# one commit gives the same bytes whatever the clock, umask or user, and
# nothing else is left in OUTPUT.  A release is a commit: with tracked
# files changed and not committed, nothing is made.
#   cmake [-DSOURCE=dir] [-DNAME=name] [-DOUTPUT=dir] -P cmake/source-release.cmake
# It needs git and gzip, and no configured build: SOURCE defaults to the
# project's folder, NAME to pile_trick-<the version project() names>, and
# OUTPUT to the current folder.
if(NOT SOURCE)
  get_filename_component(SOURCE ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
endif()
if(NOT NAME)
  file(STRINGS ${SOURCE}/CMakeLists.txt project REGEX "^project\\(pile_trick VERSION ")
  if(NOT project MATCHES "VERSION ([0-9.]+)")
    message(FATAL_ERROR "no version in ${SOURCE}/CMakeLists.txt")
  endif()
  set(NAME pile_trick-${CMAKE_MATCH_1})
endif()
if(NOT OUTPUT)
  set(OUTPUT ${CMAKE_CURRENT_BINARY_DIR})
endif()
find_program(GIT git)
find_program(GZIP gzip)
if(NOT GIT OR NOT GZIP)
  message(FATAL_ERROR "a source release needs git and gzip (Debian: apt-get install git gzip)")
endif()
execute_process(COMMAND ${GIT} -C ${SOURCE} status --porcelain --untracked-files=no
                OUTPUT_VARIABLE changed OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_VARIABLE said ERROR_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
# git refuses a checkout that another user owns (its "dubious
# ownership"), as a copy unpacked or mounted from elsewhere may be.  The
# command to copy stands on a line of its own, indented, which CMake
# never wraps, however long the path.
if(failed AND said MATCHES "safe\\.directory")
  message(FATAL_ERROR "git refuses to read ${SOURCE}: another user owns it.  If you trust "
                      "it, let git read it with this command, then make the release again:\n"
                      "  git config --global --add safe.directory ${SOURCE}\n"
                      "git said:\n${said}")
elseif(failed)
  message(FATAL_ERROR "a source release is made from a git checkout; ${SOURCE} is none "
                      "(git said: ${said})")
endif()
if(changed)
  message(FATAL_ERROR "not made: these tracked files differ from the commit; "
                      "commit them, or stash them, first:\n${changed}")
endif()

set(archive ${OUTPUT}/${NAME}.tar)
execute_process(COMMAND ${GIT} -C ${SOURCE} -c tar.umask=022 archive --format=tar
                        --prefix=${NAME}/ --output=${archive} HEAD
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${GZIP} -9nf ${archive} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "made ${archive}.gz")
