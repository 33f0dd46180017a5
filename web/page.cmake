# SPDX-License-Identifier: MIT
# The page Emscripten puts the program in: web/page.html with its
# script (the modules of web/, as esbuild bundled them), its languages
# but English (packed, as data), the manual,
# made from the manual page by mandoc, and the licence filled in.
#   cmake -DMANDOC=mandoc -DMANUAL=pile_trick.6 -DLICENSE=LICENSE -DVERSION=x.y.z
#         -DWEB=web -DSCRIPT=page-script.js
#         -DLANGUAGES=page-languages.json -DOUTPUT=page.html -P page.cmake
cmake_policy(VERSION 3.21)
execute_process(COMMAND ${MANDOC} -Thtml -Ofragment ${MANUAL}
                OUTPUT_VARIABLE PILE_TRICK_MANUAL COMMAND_ERROR_IS_FATAL ANY)
file(READ ${SCRIPT} PILE_TRICK_SCRIPTS)
file(READ ${LANGUAGES} PILE_TRICK_LANGUAGES)
file(READ ${LICENSE} PILE_TRICK_LICENCE)
# The markup's indents are for the source's readers: the page goes
# without them, to stay small for a school's slow line, as its script
# goes minified.  (Only the manual and the licence, filled in below,
# keep their lines as they are.)
file(READ ${WEB}/page.html page)
string(REGEX REPLACE "\n[ \t]+" "\n" page "${page}")
set(template ${OUTPUT}.in)
file(WRITE ${template} "${page}")
string(REPLACE "&" "&amp;" PILE_TRICK_LICENCE "${PILE_TRICK_LICENCE}")
string(REPLACE "<" "&lt;" PILE_TRICK_LICENCE "${PILE_TRICK_LICENCE}")
string(REPLACE ">" "&gt;" PILE_TRICK_LICENCE "${PILE_TRICK_LICENCE}")
set(PROJECT_VERSION ${VERSION})
configure_file(${template} ${OUTPUT} @ONLY)
file(REMOVE ${template})
