# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with MinGW-w64 (Debian:
# g++-mingw-w64-x86-64), whose tests run under Wine (Debian: wine).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# GoogleTest needs std::mutex, which Debian's MinGW-w64 has in its POSIX
# threads flavour; -static links those threads into the program too.
find_program(CMAKE_C_COMPILER NAMES x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-gcc)
find_program(CMAKE_CXX_COMPILER NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests run under a Wine of the build's own, in a prefix inside the
# build folder: whatever the user's ~/.wine holds, or whichever of Wine's
# 32- and 64-bit loaders is installed, the prefix is a fresh 64-bit one.
# Wine's own notes and first-run installers have no place in a test run;
# its errors do, as they say why a test failed.
find_program(WINE wine)
if(WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEARCH=win64
      WINEDEBUG=-all,err+all WINEDLLOVERRIDES=mscoree,mshtml= ${WINE})
endif()
