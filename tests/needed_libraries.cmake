# SPDX-License-Identifier: MIT
# Checks that PROGRAM loads nothing but the C library (ELF) or Windows'
# own DLLs (PE), as objdump -p lists them.  Prints "SKIPPED:" where the
# question cannot be asked.
#   cmake -DOBJDUMP=objdump -DPROGRAM=path [-DSANITIZED=ON] -P needed_libraries.cmake
cmake_policy(VERSION 3.21)
if(SANITIZED)
  message("SKIPPED: built with a sanitizer, whose runtime is a library of its own")
  return()
endif()
if(NOT OBJDUMP)
  message("SKIPPED: no objdump for this toolchain")
  return()
endif()
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()

if(dump MATCHES "file format elf")
  # glibc's C library is libc.so.6, musl's libc.so.  Some ports take the
  # stack protector's guard from the dynamic loader, which they then name:
  # ld-linux-aarch64.so.1, ld-linux-armhf.so.3, ld64.so.1, ld.so.1 and so on.
  string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${dump}")
  string(REGEX REPLACE "NEEDED +" "" needed "${needed}")
  # A program linked statically needs no library at all, which is less
  # than the C library; a dynamic one that names no C library is odd.
  if(NOT needed)
    message("needs no library: linked statically")
    return()
  endif()
  if(NOT "libc.so.6" IN_LIST needed AND NOT "libc.so" IN_LIST needed)
    message(FATAL_ERROR "needs ${needed}, but not the C library")
  endif()
  foreach(library IN LISTS needed)
    if(NOT library MATCHES "^(libc\\.so(\\.6)?|ld-linux[-a-z0-9_]*\\.so\\.[0-9]+|ld64\\.so\\.[0-9]+|ld\\.so\\.1)$")
      message(FATAL_ERROR "needs ${library}, which is neither the C library nor the "
                          "dynamic loader (all: ${needed})")
    endif()
  endforeach()
elseif(dump MATCHES "file format pei?-")
  string(REGEX MATCHALL "DLL Name: [^\n]+" dlls "${dump}")
  string(REGEX REPLACE "DLL Name: " "" dlls "${dlls}")
  if(NOT dlls)
    message(FATAL_ERROR "no imports found in:\n${dump}")
  endif()
  foreach(dll IN LISTS dlls)
    string(TOLOWER "${dll}" dll)
    if(NOT dll MATCHES "^(kernel32|msvcrt|ucrtbase|advapi32|user32|ntdll|api-ms-win-[a-z0-9-]+)\\.dll$")
      message(FATAL_ERROR "imports ${dll}, which Windows does not ship (all: ${dlls})")
    endif()
  endforeach()
else()
  message("SKIPPED: only ELF and PE programs are checked (Mach-O's otool -L is not)")
  return()
endif()
message("needs only: ${needed}${dlls}")
