# SPDX-License-Identifier: MIT
# Cross build for one of Debian's architectures with Debian's cross
# compilers, whose programs, the tests among them, run under qemu-user
# (cmake/emulator.cmake finds it).  PILE_TRICK_DEBIAN_ARCH names the target as
# Debian does; each needs g++-<GNU type> and qemu-user (or
# qemu-user-static):
#   arm64  g++-aarch64-linux-gnu      armhf  g++-arm-linux-gnueabi
#   i386   g++-i686-linux-gnu         s390x  g++-s390x-linux-gnu
#
# armhf is for every 32-bit Raspberry Pi, whose first ones (Pi 1, Zero,
# Zero W) have an ARMv6 processor, which Debian's own armhf (ARMv7) cannot
# run.  So its program is built with Debian's armel compiler, whose C
# library is for ARMv5TE, for ARMv6 with the Pis' VFP, and linked
# statically: it then needs nothing of the system's C library, whichever
# release of Raspberry Pi OS that is, and its tests run on the Pi 1's
# processor.  The arm64 program is linked statically too, so that it runs
# on a 64-bit Raspberry Pi OS of any age, Bullseye's older C library too.
# (Not -static-pie: lintian takes such a program for a broken library.)
set(CMAKE_SYSTEM_NAME Linux)
# Whole test projects (check_ipo_supported makes one) read this file again
# without the cache, so the choice goes to them through the environment.
if(PILE_TRICK_DEBIAN_ARCH)
  set(ENV{PILE_TRICK_DEBIAN_ARCH} ${PILE_TRICK_DEBIAN_ARCH})
else()
  set(PILE_TRICK_DEBIAN_ARCH $ENV{PILE_TRICK_DEBIAN_ARCH})
endif()

# Debian's name: GNU type, and CMake's processor, as uname -m says it on
# the machines the program is for.
set(debian_arm64 aarch64-linux-gnu aarch64)
set(debian_armhf arm-linux-gnueabi armv6l)
set(debian_i386 i686-linux-gnu i686)
set(debian_s390x s390x-linux-gnu s390x)
if(NOT DEFINED debian_${PILE_TRICK_DEBIAN_ARCH})
  message(FATAL_ERROR "PILE_TRICK_DEBIAN_ARCH must be arm64, armhf, i386 or s390x, "
                      "not '${PILE_TRICK_DEBIAN_ARCH}'")
endif()
list(GET debian_${PILE_TRICK_DEBIAN_ARCH} 0 gnu_type)
list(GET debian_${PILE_TRICK_DEBIAN_ARCH} 1 CMAKE_SYSTEM_PROCESSOR)

find_program(CMAKE_C_COMPILER ${gnu_type}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER ${gnu_type}-g++ REQUIRED)
# The packaging asks dpkg for the target's name from this.
set(CMAKE_LIBRARY_ARCHITECTURE ${gnu_type})

set(CMAKE_FIND_ROOT_PATH /usr/${gnu_type})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(qemu_options "")
if(PILE_TRICK_DEBIAN_ARCH STREQUAL "armhf")
  set(CMAKE_CXX_FLAGS_INIT "-march=armv6 -marm -mfpu=vfp -mfloat-abi=softfp")
  set(CMAKE_C_FLAGS_INIT "${CMAKE_CXX_FLAGS_INIT}")
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
  set(qemu_options -cpu arm1176)
  set(PILE_TRICK_TEST_CPUS arm1176 cortex-a7)
elseif(PILE_TRICK_DEBIAN_ARCH STREQUAL "arm64")
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()
