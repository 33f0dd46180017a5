# SPDX-License-Identifier: MIT
# The page's script is made again whenever any of its modules changes:
# a project of its own in WORK, with a copy of web/'s modules and the
# rule that bundles them (script.cmake), built once; then each module
# changed in turn, and built again, must make the script anew, and a
# build with nothing changed must not.
#   cmake -DWEB=web -DWORK=dir -DGENERATOR=Ninja -P script_follows.cmake
cmake_policy(VERSION 3.21)
file(REMOVE_RECURSE ${WORK})
file(GLOB modules RELATIVE ${WEB} ${WEB}/*.js)
# (io.js is Emscripten's library, no module of the script's.)
list(REMOVE_ITEM modules io.js)
file(COPY ${WEB}/script.cmake DESTINATION ${WORK}/web)
foreach(module IN LISTS modules)
  file(COPY ${WEB}/${module} DESTINATION ${WORK}/web)
endforeach()
file(WRITE ${WORK}/CMakeLists.txt [[
cmake_minimum_required(VERSION 3.21)
project(script NONE)
include(web/script.cmake)
page_script(${CMAKE_BINARY_DIR}/page-script.js ${CMAKE_SOURCE_DIR}/web)
add_custom_target(script ALL DEPENDS ${CMAKE_BINARY_DIR}/page-script.js)
]])
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK} -B ${WORK}/build -G ${GENERATOR}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# Whether a build of the copy bundled the script.
function(bundles result)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build OUTPUT_VARIABLE said
                  ERROR_VARIABLE said COMMAND_ERROR_IS_FATAL ANY)
  string(FIND "${said}" "Bundling the page's script" at)
  if(at LESS 0)
    set(${result} OFF PARENT_SCOPE)
  else()
    set(${result} ON PARENT_SCOPE)
  endif()
endfunction()

bundles(first)
bundles(again)
if(NOT first OR again)
  message(FATAL_ERROR "the first build bundled: ${first}; the next, with nothing changed: ${again}")
endif()
set(missed)
foreach(module IN LISTS modules)
  # (A moment after the last build, as an edit comes: a file system may
  # stamp a file's time coarser than a build takes.)
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
  file(APPEND ${WORK}/web/${module} "// changed\n")
  bundles(bundled)
  if(NOT bundled)
    list(APPEND missed ${module})
  endif()
endforeach()
if(missed)
  message(FATAL_ERROR "changed, and the script was not made anew: ${missed}")
endif()
list(LENGTH modules count)
message("the script made anew for each of its ${count} modules")
