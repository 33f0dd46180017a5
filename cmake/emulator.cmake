# SPDX-License-Identifier: MIT
# The emulator a cross build's tests run under, for every cross build of
# a Linux program: the project's toolchain files' and a packager's own
# alike (debhelper passes CMAKE_SYSTEM_NAME, CMAKE_SYSTEM_PROCESSOR and
# the compilers, and no toolchain file).  qemu-user runs each program
# with the cross compiler's libraries as its root, so no binfmt set-up of
# the machine is needed.  A toolchain file may set qemu_options (a -cpu,
# say).  With no emulator, configuring stops: the build would otherwise
# pass having run no test.  Windows' tests run under Wine, which its
# toolchain file finds.
if(NOT CMAKE_CROSSCOMPILING OR WIN32 OR CMAKE_CROSSCOMPILING_EMULATOR)
  return()
endif()
string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" processor)
if(processor MATCHES "^(aarch64|arm64)$")
  set(qemu aarch64)
elseif(processor MATCHES "^arm")
  set(qemu arm)
elseif(processor MATCHES "^(i[3-6]86|x86)$")
  set(qemu i386)
elseif(processor MATCHES "^(amd64|x86_64)$")
  set(qemu x86_64)
else()
  set(qemu ${processor})
endif()
find_program(PILE_TRICK_QEMU NAMES qemu-${qemu} qemu-${qemu}-static)
if(NOT PILE_TRICK_QEMU)
  message(FATAL_ERROR "no emulator for the tests of this ${CMAKE_SYSTEM_PROCESSOR} build: "
    "install qemu-user (Debian: apt-get install --no-install-recommends qemu-user; its "
    "recommends would register binfmt handlers, which the tests do not need), or pass "
    "-DCMAKE_CROSSCOMPILING_EMULATOR=, or build without the tests (-DBUILD_TESTING=OFF)")
endif()
# Debian's cross compilers keep the target's C library in /usr/<GNU type>;
# one installed for a foreign architecture (multiarch) is in the system's
# own folders, where qemu looks by itself.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE gnu_type
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(root "")
if(gnu_type AND IS_DIRECTORY /usr/${gnu_type}/lib)
  set(root -L /usr/${gnu_type})
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${PILE_TRICK_QEMU} ${qemu_options} ${root})
