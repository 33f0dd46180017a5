# SPDX-License-Identifier: MIT
# Run by cpack for the package_source target: the source release,
# <name>.tar.gz with one top folder <name>/ holding exactly the files git
# tracks, and nothing of any build folder.  The archive depends on those
# files alone: names in order, owner root, every file dated by
# SOURCE_DATE_EPOCH or else by the last commit, and a gzip header with no
# time stamp, so one commit always gives the same bytes.  Needs git, GNU
# tar and gzip.
set(name ${CPACK_PACKAGE_FILE_NAME})
set(source ${CPACK_PILE_TRICK_SOURCE_DIR})
set(archive ${CPACK_TOPLEVEL_DIRECTORY}/${name}.tar)

find_program(GIT git)
find_program(TAR NAMES gtar tar)
find_program(GZIP gzip)
if(NOT GIT OR NOT TAR OR NOT GZIP)
  message(FATAL_ERROR "a source release needs git, GNU tar and gzip "
                      "(Debian: apt-get install git tar gzip)")
endif()
execute_process(COMMAND ${GIT} -C ${source} ls-files -z
                OUTPUT_FILE ${CPACK_TOPLEVEL_DIRECTORY}/files RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "a source release is made from a git checkout; ${source} is none")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND ${GIT} -C ${source} log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()

# Permissions as git keeps them: read for all, and execute where the owner has it.
execute_process(COMMAND ${TAR} --create --file=${archive} --format=gnu --sort=name
                        --owner=0 --group=0 --numeric-owner --mtime=@${epoch} --mode=go=u-w
                        --transform=s,^,${name}/, --null --files-from=${CPACK_TOPLEVEL_DIRECTORY}/files
                WORKING_DIRECTORY ${source} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${GZIP} -9nf ${archive} COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${archive}.gz)
