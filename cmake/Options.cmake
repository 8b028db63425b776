set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(SH_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(SH_PRECOMPILE "Precompile the standard headers" ON)
option(SH_FUZZ "Build with clang's fuzzer and the address sanitizer, and add the fuzz targets" OFF)

add_library(sh_options INTERFACE)
# No fused multiply-add: a run must repeat exactly in every build.
target_compile_options(sh_options INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)

if(SH_SANITIZE)
    target_compile_options(sh_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_link_options(sh_options INTERFACE -fsanitize=address,undefined)
endif()

if(SH_FUZZ)
    target_compile_options(sh_options INTERFACE -fsanitize=fuzzer-no-link,address)
    target_link_options(sh_options INTERFACE -fsanitize=address)
endif()

if(EMSCRIPTEN)
    target_compile_options(sh_options INTERFACE -fexceptions)
    target_link_options(sh_options INTERFACE -fexceptions)
else()
    target_link_options(sh_options INTERFACE -fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT EMSCRIPTEN)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Every .cpp file in and below the given folders.
function(sh_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Only headers that never change are precompiled; further arguments add to them.
function(sh_precompile target)
    if(SH_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <functional> <map> <memory> <optional>
            <stdexcept> <string> <string_view> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
    endif()
endfunction()

# A program made of some sources and the given floors.
function(sh_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;FLOORS")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_FLOORS})
endfunction()
