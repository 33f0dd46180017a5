# SPDX-License-Identifier: MIT
# The web page, which the web preset builds with Emscripten: the program as
# it is, compiled to WebAssembly, in one self-contained file,
# pile_trick.html, with the page that is its terminal, the manual and the
# licence.  It asks nothing of the network and needs no special headers,
# so it works from disk as from any static web server, offline.
find_program(MANDOC mandoc)
if(NOT MANDOC)
  message(FATAL_ERROR "the web page holds the manual, which mandoc makes "
                      "(Debian: apt-get install mandoc)")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/script.cmake)
set(script ${PROJECT_BINARY_DIR}/page-script.js)
page_script(${script} ${CMAKE_CURRENT_LIST_DIR})
set(languages ${PROJECT_BINARY_DIR}/page-languages.json)
page_languages(${languages} ${CMAKE_CURRENT_LIST_DIR})
set(page ${PROJECT_BINARY_DIR}/page.html)
add_custom_command(OUTPUT ${page}
  COMMAND ${CMAKE_COMMAND} -DMANDOC=${MANDOC} -DMANUAL=${PROJECT_BINARY_DIR}/pile_trick.6
          -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DVERSION=${PROJECT_VERSION}
          -DWEB=${CMAKE_CURRENT_LIST_DIR} -DSCRIPT=${script} -DLANGUAGES=${languages}
          -DOUTPUT=${page}
          -P ${CMAKE_CURRENT_LIST_DIR}/page.cmake
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/page.html ${CMAKE_CURRENT_LIST_DIR}/page.cmake ${script} ${languages}
          ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/pile_trick.6
  VERBATIM)
add_custom_target(web_page DEPENDS ${page})
add_dependencies(pile_trick web_page)

# A read sleeps (Asyncify) until the page has a line for it.  The page
# starts each run in a module of its own (MODULARIZE) and takes the exit
# status from the promise of its call of main, as nothing else here sees
# main return.  SINGLE_FILE holds the WebAssembly in the page itself,
# which a page opened from disk could not fetch.  The program's only
# files are its standard input and output, which io.js gives: without
# Emscripten's file system the page is a third smaller, and starts
# sooner.
set(io ${CMAKE_CURRENT_LIST_DIR}/io.js)
set_target_properties(pile_trick PROPERTIES SUFFIX .html LINK_DEPENDS "${page};${io}")
target_link_options(pile_trick PRIVATE -Os -sASYNCIFY
  "-sASYNCIFY_IMPORTS=['wasi_snapshot_preview1.fd_read']" "SHELL:--js-library ${io}"
  -sSINGLE_FILE=1 -sFILESYSTEM=0 -sMODULARIZE=1 -sEXPORT_NAME=createPileTrick
  "-sEXPORTED_RUNTIME_METHODS=['ccall']" -sENVIRONMENT=web -sMINIFY_HTML=0 "SHELL:--shell-file ${page}")
