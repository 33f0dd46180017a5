# SPDX-License-Identifier: MIT
# Included by cpack's scripts for a package of the program.
# program_needs(PROGRAM OBJDUMP VAR): VAR is true when the ELF program
# loads libraries of the system, false when it is linked statically.
function(program_needs program objdump var)
  execute_process(COMMAND ${objdump} -p ${program} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
  if(failed OR NOT headers MATCHES "file format elf")
    message(FATAL_ERROR "cannot read the headers of ${program}")
  endif()
  if(headers MATCHES "\n *NEEDED ")
    set(${var} ON PARENT_SCOPE)
  else()
    set(${var} OFF PARENT_SCOPE)
  endif()
endfunction()
