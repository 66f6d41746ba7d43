# Compiler settings shared by every target: warnings are errors, ccache when present.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

add_library(railwick_warnings INTERFACE)
target_compile_options(railwick_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-align
  -Wimplicit-fallthrough)

# From -O1 on, GCC's null-dereference analysis fires inside inlined standard containers on paths that
# cannot run; it keeps its use in the unoptimised build, where it speaks about our own code. The
# ThreadSanitizer build is optimised (-O1), so it goes without.
if(NOT RAILWICK_SANITIZE_THREAD)
  target_compile_options(railwick_warnings INTERFACE $<$<CONFIG:Debug>:-Wnull-dereference>)
endif()

# GCC 12's optimiser reports impossible overlaps inside std::string's own copies (GCC bug 105329);
# the warning says nothing about our code there, so it is off for that compiler.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(railwick_warnings INTERFACE -Wno-restrict)
endif()

if(RAILWICK_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -g -O1)
  add_link_options(-fsanitize=thread)
endif()
