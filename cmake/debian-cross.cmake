# SPDX-License-Identifier: MIT
# Cross build for one of Debian's architectures with Debian's cross
# compilers, whose programs, the tests among them, run under qemu-user
# with the cross compiler's own libraries as their root: no binfmt set-up
# of the machine is needed.  PILE_TRICK_DEBIAN_ARCH names the target as
# Debian does; each needs g++-<GNU type> and qemu-user (or
# qemu-user-static):
#   arm64  g++-aarch64-linux-gnu      armhf  g++-arm-linux-gnueabihf
#   i386   g++-i686-linux-gnu         s390x  g++-s390x-linux-gnu
set(CMAKE_SYSTEM_NAME Linux)
# Whole test projects (check_ipo_supported makes one) read this file again
# without the cache, so the choice goes to them through the environment.
if(PILE_TRICK_DEBIAN_ARCH)
  set(ENV{PILE_TRICK_DEBIAN_ARCH} ${PILE_TRICK_DEBIAN_ARCH})
else()
  set(PILE_TRICK_DEBIAN_ARCH $ENV{PILE_TRICK_DEBIAN_ARCH})
endif()

# Debian's name: GNU type, CMake's processor, qemu's name.
set(debian_arm64 aarch64-linux-gnu aarch64 aarch64)
set(debian_armhf arm-linux-gnueabihf arm arm)
set(debian_i386 i686-linux-gnu i686 i386)
set(debian_s390x s390x-linux-gnu s390x s390x)
if(NOT DEFINED debian_${PILE_TRICK_DEBIAN_ARCH})
  message(FATAL_ERROR "PILE_TRICK_DEBIAN_ARCH must be arm64, armhf, i386 or s390x, "
                      "not '${PILE_TRICK_DEBIAN_ARCH}'")
endif()
list(GET debian_${PILE_TRICK_DEBIAN_ARCH} 0 gnu_type)
list(GET debian_${PILE_TRICK_DEBIAN_ARCH} 1 CMAKE_SYSTEM_PROCESSOR)
list(GET debian_${PILE_TRICK_DEBIAN_ARCH} 2 qemu)

find_program(CMAKE_C_COMPILER ${gnu_type}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER ${gnu_type}-g++ REQUIRED)
# The packaging asks dpkg for the target's name from this.
set(CMAKE_LIBRARY_ARCHITECTURE ${gnu_type})

set(CMAKE_FIND_ROOT_PATH /usr/${gnu_type})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(QEMU NAMES qemu-${qemu} qemu-${qemu}-static)
if(QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU} -L /usr/${gnu_type})
endif()
