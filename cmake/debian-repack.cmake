# SPDX-License-Identifier: MIT
# Run by cpack after it has made a package: the Debian package's outer
# archive made again by ar in its deterministic mode.  cpack gives its
# three members the modes its own temporary files had, which follow the
# packer's umask; ar's D gives every member mode 644, owner 0 and time 0,
# so that the package's bytes depend on the sources alone.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(deb ${CPACK_PACKAGE_FILES})
set(members ${CPACK_TOPLEVEL_DIRECTORY}/deb-members)
file(REMOVE_RECURSE ${members})
file(MAKE_DIRECTORY ${members})
execute_process(COMMAND ${CPACK_PILE_TRICK_AR} x ${deb} WORKING_DIRECTORY ${members}
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB data RELATIVE ${members} ${members}/data.tar.*)
file(GLOB control RELATIVE ${members} ${members}/control.tar.*)
file(REMOVE ${deb})
# dpkg reads the members in this order, debian-binary first.
execute_process(COMMAND ${CPACK_PILE_TRICK_AR} rcD ${deb} debian-binary ${control} ${data}
                WORKING_DIRECTORY ${members} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${members})
