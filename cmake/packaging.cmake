# SPDX-License-Identifier: MIT
# Install rules and packages: an install that any distribution can take
# as it stands (the program in bin/, the manual page as written, the
# usual documents), a Debian package that follows Debian Policy, a zip of
# the Windows program, and the source release.

# The manual page is dated by the newest release.
configure_file(doc/pile_trick.6.in pile_trick.6 @ONLY)

# titled(text): the plain-text READMEs' title, PILE_TRICK_TITLE, and its
# underline, PILE_TRICK_UNDERLINE, as long as the title.
macro(titled text)
  set(PILE_TRICK_TITLE "${text}")
  string(LENGTH "${text}" length)
  string(REPEAT "=" ${length} PILE_TRICK_UNDERLINE)
endmacro()

# The source release (the package_source target): the tracked files of
# the commit, made by cmake/source-release.cmake rather than by cpack,
# whose source packages hold the work tree.  (Its source configuration
# goes where cmake does not look for it, so that the name is ours.)
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CMakeFiles/CPackSourceConfig.cmake)
add_custom_target(package_source
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
          -DNAME=pile_trick-${PROJECT_VERSION} -DOUTPUT=${PROJECT_BINARY_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/source-release.cmake
  VERBATIM)

# WebAssembly has no Debian architecture, and the page is one file: there
# is nothing to install or package.
if(EMSCRIPTEN)
  return()
endif()

if(WIN32)
  # The zip holds the stripped program, a plain-text README, the manual
  # as a page any browser opens, and the licence, whose notice must go
  # with every copy; the texts with Windows' line ends, so that every
  # editor shows their lines.
  # The zip is made on Debian, where mandoc is a package away; a build on
  # Windows itself may lack it, and then goes without.
  find_program(MANDOC mandoc)
  if(MANDOC)
    add_custom_command(OUTPUT manual.html
      COMMAND ${MANDOC} -Thtml ${PROJECT_BINARY_DIR}/pile_trick.6 > manual.html
      DEPENDS ${PROJECT_BINARY_DIR}/pile_trick.6 VERBATIM)
    add_custom_target(manual ALL DEPENDS manual.html)
    install(FILES ${PROJECT_BINARY_DIR}/manual.html DESTINATION .)
  elseif(CMAKE_HOST_WIN32)
    message(WARNING "no mandoc: the zip will hold no manual")
  else()
    message(FATAL_ERROR "the Windows zip holds the manual, which mandoc makes "
                        "(Debian: apt-get install mandoc)")
  endif()
  titled("pile_trick ${PROJECT_VERSION} for Windows")
  configure_file(doc/README-windows.txt README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS pile_trick RUNTIME DESTINATION .)
  install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_STRIP_FILES ON)
  string(TOLOWER "windows-${CMAKE_SYSTEM_PROCESSOR}" platform)
  set(CPACK_PACKAGE_FILE_NAME pile_trick-${PROJECT_VERSION}-${platform})
  include(CPack)
  return()
endif()

# Installing and packing take what is built, and build nothing more:
# cpack after building the program alone does not build the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

include(GNUInstallDirs)
# The documents go under the package's name, as distributions name it,
# unless the packager names another folder.
if("$CACHE{CMAKE_INSTALL_DOCDIR}" STREQUAL "")
  set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pile-trick)
endif()
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Software centres list the game from its AppStream metainfo, which
# carries every release.
set(PILE_TRICK_RELEASES "")
foreach(version date IN ZIP_LISTS release_versions release_dates)
  string(APPEND PILE_TRICK_RELEASES "    <release version=\"${version}\" date=\"${date}\"/>\n")
endforeach()
configure_file(doc/pile_trick.metainfo.xml.in pile_trick.metainfo.xml @ONLY)

install(TARGETS pile_trick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cmake --install --strip, and every package) drops
# what Debian's own tools drop: the compilers' .comment notes too.
if(CMAKE_STRIP AND NOT APPLE)
  set(installed_program ${CMAKE_INSTALL_BINDIR}/pile_trick)
  if(NOT IS_ABSOLUTE ${installed_program})
    set(installed_program "\${CMAKE_INSTALL_PREFIX}/${installed_program}")
  endif()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}${installed_program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()
install(FILES ${PROJECT_BINARY_DIR}/pile_trick.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The desktop's menu starts it in a terminal, under its own icon.
install(FILES doc/pile_trick.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(DIRECTORY doc/icons/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
install(FILES ${PROJECT_BINARY_DIR}/pile_trick.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES README.md doc/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(PILE_TRICK_INSTALL_LICENSE)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The Debian package rearranges that install as Debian Policy has it, in
# cmake/debian-layout.cmake, and is packed again the same under any umask
# by cmake/debian-repack.cmake; the tarball (cpack -G TGZ) lays it out
# flat, in cmake/portable-layout.cmake, packed as root's by
# cmake/portable-owner.cmake.  cpack runs each for its own.
find_program(GZIP gzip)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian-layout.cmake
                            ${PROJECT_SOURCE_DIR}/cmake/portable-layout.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian-repack.cmake
                             ${PROJECT_SOURCE_DIR}/cmake/portable-owner.cmake)
set(CPACK_PILE_TRICK_GZIP ${GZIP})
set(CPACK_PILE_TRICK_AR ${CMAKE_AR})
set(CPACK_PILE_TRICK_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PILE_TRICK_BINARY_DIR ${PROJECT_BINARY_DIR})
set(CPACK_PILE_TRICK_OBJDUMP ${CMAKE_OBJDUMP})
string(TOLOWER ${CMAKE_SYSTEM_PROCESSOR} PILE_TRICK_PROCESSOR)
titled("pile_trick ${PROJECT_VERSION} for any ${PILE_TRICK_PROCESSOR} Linux")
configure_file(doc/README-linux.txt README-linux.txt @ONLY)
set(CPACK_PACKAGE_FILE_NAME pile_trick-${PROJECT_VERSION}-linux-${PILE_TRICK_PROCESSOR})
foreach(dir IN ITEMS BINDIR MANDIR DOCDIR)
  set(CPACK_PILE_TRICK_${dir} ${CMAKE_INSTALL_${dir}})
endforeach()

set(CPACK_PACKAGE_NAME pile-trick)
set(CPACK_PACKAGE_CONTACT "${PILE_TRICK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "pile_trick deals the numbers 1 to 27 into three piles, asks three times
which pile holds the number you thought of, re-dealing between the
answers, and then names your number on an elephant.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The package is for the architecture the program is built for, by dpkg's
# name for it, which a cross build must not take from the host.  A cross
# preset names it (its armhf program comes from the armel compiler).
find_program(DPKG_ARCHITECTURE dpkg-architecture)
if(PILE_TRICK_DEBIAN_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${PILE_TRICK_DEBIAN_ARCH})
elseif(DPKG_ARCHITECTURE AND CMAKE_LIBRARY_ARCHITECTURE)
  execute_process(COMMAND ${DPKG_ARCHITECTURE} -t ${CMAKE_LIBRARY_ARCHITECTURE} -q DEB_HOST_ARCH
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(CMAKE_CROSSCOMPILING)
  if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    message(WARNING "no Debian architecture known for ${CMAKE_LIBRARY_ARCHITECTURE} "
                    "(Debian: apt-get install dpkg-dev): cpack -G DEB would mislabel the package")
  endif()
  # dpkg-shlibdeps would find the target's C library only where its libc6
  # happens to be installed beside the host's.  The dependency comes
  # instead from the newest GLIBC symbol version the program uses, the
  # same whatever is installed; cpack reads it once the program is built.
  set(CPACK_PILE_TRICK_PROGRAM_DIR ${PROJECT_BINARY_DIR})
  set(CPACK_PILE_TRICK_MULTI_CONFIG ${multi_config})
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cross-depends.cmake)
endif()

# A program linked statically tells lintian why (doc/lintian-overrides).
set(CPACK_PILE_TRICK_STATIC ${linked_statically})

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
