# SPDX-License-Identifier: MIT
# Fails when PAGE is larger than MOST bytes; says its size either way.
#   cmake -DPAGE=pile_trick.html -DMOST=bytes -P page_size.cmake
file(SIZE ${PAGE} size)
math(EXPR kb "${size} / 1024")
if(size GREATER MOST)
  message(FATAL_ERROR "${PAGE} is ${size} bytes (${kb} KB), more than ${MOST}")
endif()
message("${PAGE}: ${kb} KB")
