# Language level, warnings, sanitizers and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

option(QUORIL_WERROR "Treat warnings as errors" ON)
set(QUORIL_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(QUORIL_FUZZ "Build with clang's coverage for libFuzzer, so that the fuzz targets become fuzzers" OFF)

add_compile_options(-Wall -Wextra -Woverloaded-virtual -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these inside the standard library's own string and vector code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-psabi)
endif()
if(QUORIL_WERROR)
    add_compile_options(-Werror)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT)

if(QUORIL_SANITIZERS)
    add_compile_options(-fsanitize=${QUORIL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${QUORIL_SANITIZERS})
    add_library(keep-drivers OBJECT ${CMAKE_CURRENT_LIST_DIR}/KeepDrivers.cpp)
    link_libraries($<TARGET_OBJECTS:keep-drivers>)
endif()

if(QUORIL_FUZZ)
    # Everything is instrumented for coverage; only the fuzz targets get libFuzzer's main().
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The settings let the cache serve precompiled headers, and checkouts in different folders.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# Every .cpp file below the given folders.
function(quoril_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file needs, and any others named after the target.
function(quoril_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
        <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
