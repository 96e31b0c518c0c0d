# Compiler settings and the small functions that every target is built with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs, libraries and data stand side by side, so that the folder runs wherever it lies.
set(KAVREL_BIN ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${KAVREL_BIN})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${KAVREL_BIN})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# Document text is unsigned bytes, hence -funsigned-char. Designated initialisers leave fields at their defaults on
# purpose, and four of GCC 12's warnings misfire inside std::string.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -funsigned-char -fno-semantic-interposition
                    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-array-bounds>")
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
    # Paths below the source tree are hashed relative to it, so that checkouts in other folders share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
    add_compile_options("$<IF:$<CXX_COMPILER_ID:GNU>,-fpch-preprocess,SHELL:-Xclang -fno-pch-timestamp>")
endif()

# The system's own linker: the mold of Debian 12 can place the segment that becomes read-only after relocation at an
# address that the loader cannot protect, and the program then fails to start.

# Sets `variable` to every source file below the given folders.
function(kavrel_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the standard headers that nearly every file needs, and any more that are named.
function(kavrel_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <filesystem> <functional> <map> <memory> <optional>
                              <span> <string> <vector> <fmt/format.h> ${ARGN})
endfunction()

# Puts the whole program into an executable, and the libraries that it loads beside it.
function(kavrel_link_program target)
    target_link_libraries(${target} PRIVATE program)
    add_dependencies(${target} KV_METER KV_SPELL)
endfunction()
