# SPDX-License-Identifier: MIT
# The page's script is made again whenever any of its modules changes,
# and its packed languages whenever a language's table or the packing
# does: a project of its own in WORK, with a copy of web/'s modules, its
# tables of words and the rules that bundle and pack them (script.cmake),
# built once; then each file changed in turn, and built again, must make
# what it goes into anew, and a build with nothing changed must not.
#   cmake -DWEB=web -DWORK=dir -DGENERATOR=Ninja -P script_follows.cmake
cmake_policy(VERSION 3.21)
file(REMOVE_RECURSE ${WORK})
file(GLOB modules RELATIVE ${WEB} ${WEB}/*.js)
# (io.js is Emscripten's library, no module of the script's.)
list(REMOVE_ITEM modules io.js)
# English's words are in the script; the others are packed.
list(APPEND modules words/en.js)
file(GLOB tables RELATIVE ${WEB} ${WEB}/words/*.js)
list(REMOVE_ITEM tables words/en.js)
list(APPEND tables pack.mjs)
file(COPY ${WEB}/script.cmake ${WEB}/package.json DESTINATION ${WORK}/web)
foreach(file IN LISTS modules tables)
  get_filename_component(folder ${file} DIRECTORY)
  file(COPY ${WEB}/${file} DESTINATION ${WORK}/web/${folder})
endforeach()
file(WRITE ${WORK}/CMakeLists.txt [[
cmake_minimum_required(VERSION 3.21)
project(script NONE)
include(web/script.cmake)
page_script(${CMAKE_BINARY_DIR}/page-script.js ${CMAKE_SOURCE_DIR}/web)
page_languages(${CMAKE_BINARY_DIR}/page-languages.json ${CMAKE_SOURCE_DIR}/web)
add_custom_target(script ALL DEPENDS ${CMAKE_BINARY_DIR}/page-script.js
                                     ${CMAKE_BINARY_DIR}/page-languages.json)
]])
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK} -B ${WORK}/build -G ${GENERATOR}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# What a build of the copy made: the script bundled, the languages
# packed, each ON or OFF.
function(built bundled packed)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build OUTPUT_VARIABLE said
                  ERROR_VARIABLE said COMMAND_ERROR_IS_FATAL ANY)
  foreach(made IN ITEMS bundled packed)
    set(phrase "Bundling the page's script")
    if(made STREQUAL packed)
      set(phrase "Packing the page's languages")
    endif()
    string(FIND "${said}" "${phrase}" at)
    if(at LESS 0)
      set(${${made}} OFF PARENT_SCOPE)
    else()
      set(${${made}} ON PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

built(bundled packed)
built(bundled_again packed_again)
if(NOT bundled OR NOT packed OR bundled_again OR packed_again)
  message(FATAL_ERROR "the first build bundled: ${bundled}, packed: ${packed}; the next, "
                      "with nothing changed: ${bundled_again}, ${packed_again}")
endif()
set(missed)
foreach(file IN LISTS modules tables)
  # (A moment after the last build, as an edit comes: a file system may
  # stamp a file's time coarser than a build takes.)
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
  file(APPEND ${WORK}/web/${file} "// changed\n")
  built(bundled packed)
  if(file IN_LIST modules AND NOT bundled)
    list(APPEND missed "${file} (the script)")
  elseif(file IN_LIST tables AND NOT packed)
    list(APPEND missed "${file} (the languages)")
  endif()
endforeach()
if(missed)
  message(FATAL_ERROR "changed, and not made anew: ${missed}")
endif()
list(LENGTH modules modules_count)
list(LENGTH tables tables_count)
message("the script made anew for each of its ${modules_count} modules, "
        "the languages for each of ${tables_count} files")
