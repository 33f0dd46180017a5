# SPDX-License-Identifier: MIT
# The flags beyond the standard ones: chosen by the target's kind (ELF,
# Windows' PE, WebAssembly), less those the packager's own flags already
# decide, and then asked of the toolchain, the whole set in one check,
# so that configuring costs little; only a set the toolchain refuses is
# asked again one flag at a time, and what it refuses is left out.  They
# go on the interface target pile_trick_flags, which the program's own
# targets link (GoogleTest, built from its sources, keeps its own), and
# one line sums up what the build uses.
set(pile_trick_uses "")
add_library(pile_trick_flags INTERFACE)

# uses_when_optimised(text): what only optimised builds get, named in the
# summary only where this build is one; with a multi-configuration
# generator, as such.
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
macro(uses_when_optimised text)
  if(multi_config)
    list(APPEND pile_trick_uses "${text} (optimised builds)")
  elseif(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    list(APPEND pile_trick_uses "${text}")
  endif()
endmacro()

# What the packager asked for (CXXFLAGS and LDFLAGS, as CMake took them),
# blank-padded so that a pattern can match a whole word.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(packager_flags " ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}} ${CMAKE_EXE_LINKER_FLAGS} ")

# A program linked statically (-static, -static-pie) is what those flags
# make it: GCC lets -static win over -pie, and a -pie beside -static-pie
# would undo it into a dynamically linked program.  The packaging and the
# tests ask linked_statically too, and the tests take static_link, its
# pattern, out of their own program's link.
set(linked_statically OFF)
set(static_link " -static(-pie)? ")
if(packager_flags MATCHES "${static_link}")
  set(linked_statically ON)
  string(REPLACE "-pie" ", position-independent" how "linked statically${CMAKE_MATCH_1}")
  list(APPEND pile_trick_uses "${how} (as the linker flags ask)")
endif()

# --- What is wanted: compile_wanted and link_wanted ----------------------
set(compile_wanted "")
set(link_wanted "")
# want(COMPILE|LINK flag...): each flag, unless the packager's flags give
# it already (as Fedora's give -Wall and --as-needed): none is given twice.
macro(want kind)
  foreach(flag IN ITEMS ${ARGN})
    string(FIND "${packager_flags}" " ${flag} " theirs)
    if(theirs LESS 0)
      string(TOLOWER ${kind} wanted)
      list(APPEND ${wanted}_wanted "${flag}")
    endif()
  endforeach()
endmacro()
# harden(COMPILE|LINK pattern flag...): hardening, unless the packager's
# flags make the choice that pattern matches, either way: their
# -fno-stack-protector decides as surely as -fstack-protector-strong.
macro(harden kind pattern)
  if(PILE_TRICK_HARDENING AND NOT packager_flags MATCHES "${pattern}")
    want(${kind} ${ARGN})
  endif()
endmacro()

# GCC's and Clang's flags only: with MSVC, untested, the build keeps
# CMake's defaults.
if(NOT MSVC)
  want(COMPILE -Wall -Wextra -Wpedantic -Wconversion)
  # The hardening (the web preset turns it off: a page has no use for
  # it).  The stack protector's runtime comes in through the driver, so
  # it is a link flag too.
  harden(COMPILE " -f(no-)?stack-protector" -fstack-protector-strong)
  harden(LINK " -f(no-)?stack-protector" -fstack-protector-strong)
  harden(COMPILE " -f(no-)?stack-clash-protection" -fstack-clash-protection)
  # Control flow protection is x86's (CET), branch protection AArch64's
  # (BTI and PAC), as Debian builds arm64.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86|x86)$")
    harden(COMPILE " -f(no-)?cf-protection" -fcf-protection)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    harden(COMPILE " -mbranch-protection" -mbranch-protection=standard)
  endif()
endif()
if(WIN32 AND NOT MSVC)
  # A Windows program must run where no MinGW runtime DLL is installed;
  # the PE linker has address randomisation and no-execute data.
  want(LINK -static)
  harden(LINK "--(disable-)?dynamicbase" -Wl,--dynamicbase)
  harden(LINK "--(disable-)?nxcompat" -Wl,--nxcompat)
  harden(LINK "--(disable-)?high-entropy-va" -Wl,--high-entropy-va)
elseif(NOT MSVC AND NOT EMSCRIPTEN)
  # Full RELRO, and a position-independent program, loaded anywhere so
  # that its addresses are not known in advance.  Where the packager's
  # flags say anything of PIE, they decide, a specs file of theirs too
  # (Fedora's redhat-hardened-*, Ubuntu's pie-*), and so does a static
  # link.
  harden(LINK "-z[, ](no)?relro" -Wl,-z,relro)
  harden(LINK "-z[, ](now|lazy)" -Wl,-z,now)
  set(pie_pattern " -(f(no-)?(pie|PIE)|(no-)?pie|static(-pie)?) | --?specs=[^ ]*(pie|hardened)[^ /]*")
  if(PILE_TRICK_HARDENING AND NOT packager_flags MATCHES "${pie_pattern}")
    list(APPEND compile_wanted ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    list(APPEND link_wanted ${CMAKE_CXX_LINK_OPTIONS_PIE})
  endif()
  # Not hardening, so in every build: --as-needed keeps the C++ runtime,
  # never called, out of what the loader maps at each start, and
  # -static-libgcc the compiler's helpers (division, unwinding tables),
  # which on ports such as armhf would come from libgcc_s: the program
  # needs nothing at run time but the C library.
  want(LINK -Wl,--as-needed -static-libgcc)
endif()

# --- Asked of the toolchain: compile_taken and link_taken ----------------
include(CheckCXXSourceCompiles)
include(CMakeCheckCompilerFlagCommonPatterns)
check_compiler_flag_common_patterns(flag_patterns)
set(CMAKE_REQUIRED_QUIET ON)
# takes(result [compile flag...] [link flag...]): whether the toolchain
# builds a program with those flags and no diagnostic; the answer is
# kept, named by what was asked.
function(takes result)
  cmake_parse_arguments(PARSE_ARGV 1 flags "" "" "compile;link")
  string(MD5 asked "${ARGN}")
  # (The compile flags as one command-line string, as try_compile takes
  # CMAKE_REQUIRED_FLAGS.)
  list(JOIN flags_compile " " CMAKE_REQUIRED_FLAGS)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${flags_link})
  check_cxx_source_compiles("int main() { return 0; }" PILE_TRICK_TAKES_${asked} ${flag_patterns})
  set(${result} ${PILE_TRICK_TAKES_${asked}} PARENT_SCOPE)
endfunction()
set(compile_taken ${compile_wanted})
set(link_taken ${link_wanted})
if(compile_wanted OR link_wanted)
  takes(all compile ${compile_wanted} link ${link_wanted})
  if(NOT all)
    foreach(kind IN ITEMS compile link)
      set(${kind}_taken "")
      foreach(flag IN LISTS ${kind}_wanted)
        takes(one ${kind} ${flag})
        if(one)
          list(APPEND ${kind}_taken ${flag})
        endif()
      endforeach()
    endforeach()
  endif()
endif()

# Fortified calls need the optimiser, and a compiler may fortify by
# itself when it optimises, as Ubuntu's does: then it is left to it.
set(fortify OFF)
if(PILE_TRICK_HARDENING AND NOT MSVC AND NOT packager_flags MATCHES "_FORTIFY_SOURCE")
  set(CMAKE_REQUIRED_FLAGS -O2)
  check_cxx_source_compiles("#ifdef _FORTIFY_SOURCE\n#error set already\n#endif\nint main() { return 0; }"
                            PILE_TRICK_FORTIFY ${flag_patterns})
  unset(CMAKE_REQUIRED_FLAGS)
  set(fortify ${PILE_TRICK_FORTIFY})
endif()

# --- Given to the targets -----------------------------------------------
# PIE is CMake's to give, with the flags just asked, once all were taken.
set(pie_flags ${CMAKE_CXX_COMPILE_OPTIONS_PIE} ${CMAKE_CXX_LINK_OPTIONS_PIE})
if(pie_flags)
  set(pie ON)
  foreach(flag IN LISTS pie_flags)
    if(NOT flag IN_LIST compile_taken AND NOT flag IN_LIST link_taken)
      set(pie OFF)
    endif()
  endforeach()
  list(REMOVE_ITEM compile_taken ${pie_flags})
  list(REMOVE_ITEM link_taken ${pie_flags})
  if(pie)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    set(CMAKE_CXX_LINK_PIE_SUPPORTED ON)
    list(APPEND pile_trick_uses "position-independent executable")
  endif()
endif()
target_compile_options(pile_trick_flags INTERFACE ${compile_taken})
target_link_options(pile_trick_flags INTERFACE ${link_taken})
list(APPEND pile_trick_uses ${compile_taken} ${link_taken})
list(REMOVE_DUPLICATES pile_trick_uses)
if(fortify)
  target_compile_definitions(pile_trick_flags INTERFACE
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  uses_when_optimised("_FORTIFY_SOURCE=2")
endif()

# By default the debug information names the real folders, where
# debuggers and the distributions' debug-source tools look for the
# sources.  Mapped, the same sources give the same bytes in any folder,
# also where the optimiser compiles again at link time.
if(PILE_TRICK_MAP_PATHS)
  takes(maps compile -ffile-prefix-map=a=b)
  if(NOT maps)
    message(FATAL_ERROR "PILE_TRICK_MAP_PATHS: the compiler has no -ffile-prefix-map")
  endif()
  set(prefix_maps
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
  target_compile_options(pile_trick_flags INTERFACE ${prefix_maps})
  target_link_options(pile_trick_flags INTERFACE ${prefix_maps})
  list(APPEND pile_trick_uses "source and build folders mapped to .")
endif()

# Optimised builds of the program see it whole where the toolchain can:
# draw, called thousands of times a game, then costs no call.  Whoever
# sets CMAKE_INTERPROCEDURAL_OPTIMIZATION decides for every target
# instead, and so does a packager whose flags ask for LTO (or refuse it).
# The check compiles a whole test project, so its answer is kept for the
# next configure.
set(default_ipo OFF)
if(NOT DEFINED CMAKE_INTERPROCEDURAL_OPTIMIZATION AND NOT packager_flags MATCHES " -f(no-)?lto")
  if(NOT DEFINED PILE_TRICK_IPO)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT ipo_supported LANGUAGES CXX)
    set(PILE_TRICK_IPO ${ipo_supported} CACHE INTERNAL "whether the toolchain has IPO")
  endif()
  set(default_ipo ${PILE_TRICK_IPO})
  if(default_ipo)
    uses_when_optimised("interprocedural optimisation")
  endif()
elseif(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
  list(APPEND pile_trick_uses "interprocedural optimisation")
endif()
# use_ipo(target...): the default above for the given targets.  Whatever
# links pile_trick_core needs it too, since an optimiser's objects can
# only be linked by the same optimiser.
function(use_ipo)
  if(default_ipo)
    set_target_properties(${ARGN} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE ON
      INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO ON INTERPROCEDURAL_OPTIMIZATION_MINSIZEREL ON)
  endif()
endfunction()

if(PILE_TRICK_WARNINGS_AS_ERRORS)
  target_compile_options(pile_trick_flags INTERFACE $<IF:$<CXX_COMPILER_ID:MSVC>,/WX,-Werror>)
  list(APPEND pile_trick_uses "warnings as errors")
endif()

if(PILE_TRICK_SANITIZE)
  target_compile_options(pile_trick_flags INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(pile_trick_flags INTERFACE -fsanitize=address,undefined)
  list(APPEND pile_trick_uses "AddressSanitizer and UBSan")
endif()
