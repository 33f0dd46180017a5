# SPDX-License-Identifier: MIT
# The page's script: the modules of web/, each an ES module, bundled by
# esbuild from page.js, the entry, into the one script the page holds;
# their order follows from their imports.  io.js is no module of the
# page's but Emscripten's library, given to the link.
#   page_script(OUTPUT MODULES_DIR)   the rule that makes OUTPUT, run
#                                      again whenever a module changes
find_program(ESBUILD esbuild)
if(NOT ESBUILD)
  message(FATAL_ERROR "the web page's script is bundled by esbuild "
                      "(Debian: apt-get install esbuild; or npm install esbuild)")
endif()
function(page_script output modules_dir)
  file(GLOB modules CONFIGURE_DEPENDS ${modules_dir}/*.js)
  list(FILTER modules EXCLUDE REGEX "/io\\.js$")
  # Minified, for a school's slow line; the modules are the source.
  add_custom_command(OUTPUT ${output}
    COMMAND ${ESBUILD} ${modules_dir}/page.js --bundle --format=iife --minify --target=es2017
            --charset=utf8 --log-level=warning --outfile=${output}
    DEPENDS ${modules}
    COMMENT "Bundling the page's script from its modules"
    VERBATIM)
endfunction()
