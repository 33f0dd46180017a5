# SPDX-License-Identifier: MIT
# The page Emscripten puts the program in: web/page.html with its
# scripts (the modules of web/ that SCRIPTS names, in order), the
# manual, made from the manual page by mandoc, and the licence filled in.
#   cmake -DMANDOC=mandoc -DMANUAL=pile_trick.6 -DLICENSE=LICENSE -DVERSION=x.y.z
#         -DWEB=web "-DSCRIPTS=a.js;b.js" -DOUTPUT=page.html -P page.cmake
cmake_policy(VERSION 3.21)
execute_process(COMMAND ${MANDOC} -Thtml -Ofragment ${MANUAL}
                OUTPUT_VARIABLE PILE_TRICK_MANUAL COMMAND_ERROR_IS_FATAL ANY)
set(PILE_TRICK_SCRIPTS)
foreach(script IN LISTS SCRIPTS)
  file(READ ${WEB}/${script} text)
  string(APPEND PILE_TRICK_SCRIPTS "${text}")
endforeach()
file(READ ${LICENSE} PILE_TRICK_LICENCE)
# The scripts' whole-line comments and indents are for the sources'
# readers: the page goes without them, to stay small for a school's slow
# line.  (Only the manual and the licence, filled in below, keep their
# lines as they are.)
file(READ ${WEB}/page.html page)
foreach(text IN ITEMS page PILE_TRICK_SCRIPTS)
  string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "" ${text} "${${text}}")
  string(REGEX REPLACE "\n[ \t]+" "\n" ${text} "${${text}}")
endforeach()
set(template ${OUTPUT}.in)
file(WRITE ${template} "${page}")
string(REPLACE "&" "&amp;" PILE_TRICK_LICENCE "${PILE_TRICK_LICENCE}")
string(REPLACE "<" "&lt;" PILE_TRICK_LICENCE "${PILE_TRICK_LICENCE}")
string(REPLACE ">" "&gt;" PILE_TRICK_LICENCE "${PILE_TRICK_LICENCE}")
set(PROJECT_VERSION ${VERSION})
configure_file(${template} ${OUTPUT} @ONLY)
file(REMOVE ${template})
