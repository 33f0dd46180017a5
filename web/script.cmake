# SPDX-License-Identifier: MIT
# The page's script: the modules of web/, each an ES module, bundled by
# esbuild from page.js, the entry, into the one script the page holds;
# their order follows from their imports.  io.js is no module of the
# page's but Emscripten's library, given to the link.
#   page_script(OUTPUT MODULES_DIR)   the rule that makes OUTPUT, run
#                                      again whenever a module changes
#   page_languages(OUTPUT MODULES_DIR) the rule that packs the languages
#                                      but English (web/words/) into
#                                      OUTPUT, for the page to hold
find_program(ESBUILD esbuild)
find_program(NODE NAMES node nodejs)
if(NOT NODE)
  message(FATAL_ERROR "the web page's languages are packed by Node.js "
                      "(Debian: apt-get install nodejs)")
endif()
if(NOT ESBUILD)
  message(FATAL_ERROR "the web page's script is bundled by esbuild "
                      "(Debian: apt-get install esbuild; or npm install esbuild)")
endif()
function(page_script output modules_dir)
  file(GLOB modules CONFIGURE_DEPENDS ${modules_dir}/*.js ${modules_dir}/words/en.js)
  list(FILTER modules EXCLUDE REGEX "/io\\.js$")
  # Minified, for a school's slow line; the modules are the source.
  add_custom_command(OUTPUT ${output}
    COMMAND ${ESBUILD} ${modules_dir}/page.js --bundle --format=iife --minify --target=es2017
            --charset=utf8 --log-level=warning --outfile=${output}
    DEPENDS ${modules}
    COMMENT "Bundling the page's script from its modules"
    VERBATIM)
endfunction()

function(page_languages output modules_dir)
  file(GLOB tables CONFIGURE_DEPENDS ${modules_dir}/words/*.js)
  list(FILTER tables EXCLUDE REGEX "/en\\.js$")
  add_custom_command(OUTPUT ${output}
    COMMAND ${NODE} ${modules_dir}/pack.mjs ${output} ${tables}
    DEPENDS ${modules_dir}/pack.mjs ${tables}
    COMMENT "Packing the page's languages"
    VERBATIM)
endfunction()
