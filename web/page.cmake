# SPDX-License-Identifier: MIT
# The page Emscripten puts the program in: web/page.html with the reader
# of the program's screens (web/screens.js), the manual, made from the
# manual page by mandoc, and the licence filled in.
#   cmake -DMANDOC=mandoc -DMANUAL=pile_trick.6 -DLICENSE=LICENSE -DVERSION=x.y.z
#         -DSCREENS=web/screens.js -DTEMPLATE=web/page.html -DOUTPUT=page.html -P page.cmake
cmake_policy(VERSION 3.21)
execute_process(COMMAND ${MANDOC} -Thtml -Ofragment ${MANUAL}
                OUTPUT_VARIABLE PILE_TRICK_MANUAL COMMAND_ERROR_IS_FATAL ANY)
file(READ ${SCREENS} PILE_TRICK_SCREENS)
file(READ ${LICENSE} PILE_TRICK_LICENCE)
# The scripts' whole-line comments are for the sources' readers: the page
# goes without them, to stay small for a school's slow line.
file(READ ${TEMPLATE} page)
foreach(text IN ITEMS page PILE_TRICK_SCREENS)
  string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "" ${text} "${${text}}")
endforeach()
set(template ${OUTPUT}.in)
file(WRITE ${template} "${page}")
string(REPLACE "&" "&amp;" PILE_TRICK_LICENCE "${PILE_TRICK_LICENCE}")
string(REPLACE "<" "&lt;" PILE_TRICK_LICENCE "${PILE_TRICK_LICENCE}")
string(REPLACE ">" "&gt;" PILE_TRICK_LICENCE "${PILE_TRICK_LICENCE}")
set(PROJECT_VERSION ${VERSION})
configure_file(${template} ${OUTPUT} @ONLY)
file(REMOVE ${template})
