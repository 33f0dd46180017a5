# SPDX-License-Identifier: MIT
# Install rules and packages: a Debian package that follows Debian Policy
# (the program in games/, compressed manual page and changelog, a
# machine-readable copyright file), a zip of the Windows program, and the
# source release.

# The source release (the package_source target): the tracked files under
# one top folder, made by cmake/source-release.cmake.
set(CPACK_SOURCE_GENERATOR External)
set(CPACK_EXTERNAL_REQUESTED_VERSIONS 1.0)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/source-release.cmake)
set(CPACK_SOURCE_PACKAGE_FILE_NAME pile_trick-${PROJECT_VERSION})
set(CPACK_PILE_TRICK_SOURCE_DIR ${PROJECT_SOURCE_DIR})

if(WIN32)
  # The zip holds the stripped program, a plain-text README and the
  # licence, whose notice must go with every copy; both texts with
  # Windows' line ends, so that every editor shows their lines.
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

# A game goes to games/ under the prefix, as Debian Policy and the FHS
# have it, unless the packager names another folder.  (Set only when not
# given, so that GNUInstallDirs takes a -D value as it takes its own.)
if(NOT DEFINED CMAKE_INSTALL_BINDIR)
  set(CMAKE_INSTALL_BINDIR games CACHE PATH "User executables (games)")
endif()
include(GNUInstallDirs)
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/pile-trick)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The manual page's version is the project's, and its date the release's,
# from the changelog's first entry, so that a build needs no setting to be
# reproducible; SOURCE_DATE_EPOCH, where set, dates it instead.
file(STRINGS doc/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^pile-trick \\(${PROJECT_VERSION}\\) ")
  message(WARNING "doc/changelog does not start with an entry for ${PROJECT_VERSION}")
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP PILE_TRICK_DATE "%Y-%m-%d" UTC)
else()
  file(STRINGS doc/changelog release_line REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT release_line MATCHES ", +([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "doc/changelog: no date in its first entry's last line")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${CMAKE_MATCH_2} month)
  math(EXPR month "${month} + 1")
  string(LENGTH ${day} day_digits)
  if(day_digits EQUAL 1)
    set(day 0${day})
  endif()
  if(month LESS 10)
    set(month 0${month})
  endif()
  set(PILE_TRICK_DATE ${year}-${month}-${day})
endif()
configure_file(doc/pile_trick.6.in pile_trick.6 @ONLY)

# Debian wants both compressed, and without a time stamp in the gzip
# header, so the package's bytes depend on the sources alone.
find_program(GZIP gzip)
set(manual_page ${PROJECT_BINARY_DIR}/pile_trick.6)
set(changelog ${PROJECT_SOURCE_DIR}/doc/changelog)
if(GZIP)
  add_custom_command(OUTPUT pile_trick.6.gz
    COMMAND ${GZIP} -9n -c pile_trick.6 > pile_trick.6.gz
    DEPENDS ${manual_page} VERBATIM)
  add_custom_command(OUTPUT changelog.gz
    COMMAND ${GZIP} -9n -c ${changelog} > changelog.gz
    DEPENDS ${changelog} VERBATIM)
  add_custom_target(compressed_docs ALL DEPENDS pile_trick.6.gz changelog.gz)
  set(manual_page ${PROJECT_BINARY_DIR}/pile_trick.6.gz)
  set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
endif()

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
install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The desktop's menu starts it in a terminal, under its own icon.
install(FILES doc/pile_trick.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(DIRECTORY doc/icons/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
install(FILES ${changelog} DESTINATION ${doc_dir})
install(FILES doc/copyright DESTINATION ${doc_dir})

set(CPACK_PACKAGE_NAME pile-trick)
set(PILE_TRICK_MAINTAINER "pile_trick authors <pile-trick@users.noreply.invalid>" CACHE STRING
    "Maintainer of the Debian package, as Name <address>")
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
# name for it, which a cross build must not take from the host.
find_program(DPKG_ARCHITECTURE dpkg-architecture)
if(DPKG_ARCHITECTURE AND CMAKE_LIBRARY_ARCHITECTURE)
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
  set(CPACK_PILE_TRICK_OBJDUMP ${CMAKE_OBJDUMP})
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  set(CPACK_PILE_TRICK_PROGRAM_DIR ${PROJECT_BINARY_DIR})
  set(CPACK_PILE_TRICK_MULTI_CONFIG ${multi_config})
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cross-depends.cmake)
endif()

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
