# SPDX-License-Identifier: MIT
# Checks that PROGRAM loads nothing but the C library (ELF) or Windows'
# own DLLs (PE), as objdump -p lists them.  Prints "SKIPPED:" where the
# question cannot be asked.
#   cmake -DOBJDUMP=objdump -DPROGRAM=path -P needed_libraries.cmake
if(NOT OBJDUMP)
  message("SKIPPED: no objdump for this toolchain")
  return()
endif()
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()

if(dump MATCHES "file format elf")
  # glibc's C library is libc.so.6, musl's libc.so.
  string(REGEX MATCHALL "NEEDED +[^\n]+" needed "${dump}")
  string(REGEX REPLACE "NEEDED +" "" needed "${needed}")
  if(NOT needed STREQUAL "libc.so.6" AND NOT needed STREQUAL "libc.so")
    message(FATAL_ERROR "needs ${needed}, not the C library alone")
  endif()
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
