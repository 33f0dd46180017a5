# SPDX-License-Identifier: MIT
# Every flag beyond the standard ones is asked of the toolchain first, so
# the same file builds with GCC, Clang, MinGW-w64, Apple's tools and MSVC.
# Most flags go on the interface target pile_trick_flags, which the
# program's own targets link: GoogleTest, when built from its sources,
# keeps its own.  The probes say nothing on their own (a flag the platform
# lacks is no failure); one line sums up what the build uses.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
set(CMAKE_REQUIRED_QUIET ON)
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

# use_flags(COMPILE|LINK target flag...): each flag the toolchain takes,
# unless the packager's flags already give it (as Fedora's give -Wall and
# --as-needed): no flag is given twice.
function(use_flags kind target)
  get_target_property(type ${target} TYPE)
  set(scope PRIVATE)
  if(type STREQUAL INTERFACE_LIBRARY)
    set(scope INTERFACE)
  endif()
  foreach(flag IN LISTS ARGN)
    string(FIND "${packager_flags}" " ${flag} " theirs)
    if(theirs GREATER_EQUAL 0)
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${kind}${flag}" known)
    if(kind STREQUAL COMPILE)
      check_cxx_compiler_flag("${flag}" ${known})
    else()
      check_linker_flag(CXX "${flag}" ${known})
    endif()
    if(${known})
      if(kind STREQUAL COMPILE)
        target_compile_options(${target} ${scope} "${flag}")
      else()
        target_link_options(${target} ${scope} "${flag}")
      endif()
      list(APPEND pile_trick_uses "${flag}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES pile_trick_uses)
  set(pile_trick_uses "${pile_trick_uses}" PARENT_SCOPE)
endfunction()

# harden(COMPILE|LINK pattern flag...): hardening flags, unless the
# packager's flags already make the choice that pattern matches, either
# way: their -fno-stack-protector decides as surely as their
# -fstack-protector-strong, and neither is given twice.
macro(harden kind pattern)
  if(PILE_TRICK_HARDENING AND NOT packager_flags MATCHES "${pattern}")
    use_flags(${kind} pile_trick_flags ${ARGN})
  endif()
endmacro()

# A program linked statically (-static, -static-pie) is what those flags
# make it: GCC lets -static win over -pie, and a -pie beside -static-pie
# would undo it into a dynamically linked program.  The packaging and the
# tests ask linked_statically too.
set(linked_statically OFF)
if(packager_flags MATCHES " -static-pie ")
  set(linked_statically ON)
  list(APPEND pile_trick_uses "linked statically, position-independent (your flags)")
elseif(packager_flags MATCHES " -static ")
  set(linked_statically ON)
  list(APPEND pile_trick_uses "linked statically (your flags)")
endif()

# A position-independent program can be loaded anywhere, so its addresses
# are not known in advance.  Where the packager's flags say anything of
# it, they decide, a specs file of theirs too (Fedora's redhat-hardened-*,
# Ubuntu's pie-*).
if(PILE_TRICK_HARDENING AND NOT linked_statically AND
   NOT packager_flags MATCHES " -(f(no-)?(pie|PIE)|(no-)?pie) | --?specs=[^ ]*(pie|hardened)[^ /]*")
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  if(CMAKE_CXX_LINK_PIE_SUPPORTED)
    list(APPEND pile_trick_uses "position-independent executable")
  endif()
endif()

if(MSVC)
  use_flags(COMPILE pile_trick_flags /W4 /permissive-)
  harden(COMPILE "[-/]guard:cf" /guard:cf)
  harden(LINK "[-/]guard:cf" /guard:cf)
  harden(LINK "[-/]DYNAMICBASE" /DYNAMICBASE)
  harden(LINK "[-/]NXCOMPAT" /NXCOMPAT)
  harden(LINK "[-/]CETCOMPAT" /CETCOMPAT)
  # The program calls the standard C functions MSVC would have replaced
  # with its own _s variants.
  target_compile_definitions(pile_trick_flags INTERFACE _CRT_SECURE_NO_WARNINGS)
else()
  use_flags(COMPILE pile_trick_flags -Wall -Wextra -Wpedantic -Wconversion)
  # The stack protector's runtime comes in through the driver, so it is a
  # link flag too.
  harden(COMPILE " -f(no-)?stack-protector" -fstack-protector-strong)
  harden(LINK " -f(no-)?stack-protector" -fstack-protector-strong)
  harden(COMPILE " -f(no-)?stack-clash-protection" -fstack-clash-protection)
  harden(COMPILE " -fcf-protection" -fcf-protection)
  # AArch64's branch protection (BTI and PAC), as Debian builds arm64;
  # clang takes the flag for any target, and ignores it.
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
    harden(COMPILE " -mbranch-protection" -mbranch-protection=standard)
  endif()
  # Full RELRO is ELF's; the PE linker has address randomisation and
  # no-execute data instead.
  harden(LINK "-z[, ](no)?relro" -Wl,-z,relro)
  harden(LINK "-z[, ](now|lazy)" -Wl,-z,now)
  harden(LINK "--(disable-)?dynamicbase" -Wl,--dynamicbase)
  harden(LINK "--(disable-)?nxcompat" -Wl,--nxcompat)
  harden(LINK "--(disable-)?high-entropy-va" -Wl,--high-entropy-va)
  # Not hardening, so in every build: --as-needed keeps the C++ runtime,
  # never called, out of what the loader maps at each start, and a
  # Windows program must run where no MinGW runtime DLL is installed.
  use_flags(LINK pile_trick_flags -Wl,--as-needed)
  if(WIN32)
    use_flags(LINK pile_trick_flags -static)
  endif()

  # Fortified calls need the optimiser, and the compiler may set them
  # itself, as Ubuntu's does.
  if(PILE_TRICK_HARDENING AND NOT packager_flags MATCHES "_FORTIFY_SOURCE")
    set(CMAKE_REQUIRED_FLAGS -O2)
    check_cxx_source_compiles([[
      #ifdef _FORTIFY_SOURCE
      #error already set
      #endif
      int main() { return 0; }]] PILE_TRICK_FORTIFY_UNSET)
    unset(CMAKE_REQUIRED_FLAGS)
    if(PILE_TRICK_FORTIFY_UNSET)
      target_compile_definitions(pile_trick_flags INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
      uses_when_optimised("_FORTIFY_SOURCE=2")
    endif()
  endif()

  # By default the debug information names the real folders, where
  # debuggers and the distributions' debug-source tools look for the
  # sources.  Mapped, the same sources give the same bytes in any folder,
  # also where the optimiser compiles again at link time.
  if(PILE_TRICK_MAP_PATHS)
    check_cxx_compiler_flag(-ffile-prefix-map=a=b PILE_TRICK_HAS_FILE_PREFIX_MAP)
    if(NOT PILE_TRICK_HAS_FILE_PREFIX_MAP)
      message(FATAL_ERROR "PILE_TRICK_MAP_PATHS: the compiler has no -ffile-prefix-map")
    endif()
    set(prefix_maps
      -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
    target_compile_options(pile_trick_flags INTERFACE ${prefix_maps})
    target_link_options(pile_trick_flags INTERFACE ${prefix_maps})
    list(APPEND pile_trick_uses "source and build folders mapped to .")
  endif()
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
