# Compiler and linker settings of every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Line tables are all that a sanitizer's report needs, and much quicker to build than full debug information.
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only -gdwarf-4")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -fno-semantic-interposition")

include_directories("${PROJECT_SOURCE_DIR}")

# Battle arithmetic must give the same figures on every machine, so multiplications and additions are never fused.
add_compile_options(-Wall -Wextra -Wno-overloaded-virtual -Wno-missing-field-initializers -ffp-contract=off)
# Each segment starts on a page of its own: mold can otherwise begin the read-only-after-relocation range just before a
# page boundary when a one-byte thread-local comes first, and the loader then refuses the program.
add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)

if(ZARKENFALL_SANITIZERS)
    add_compile_options(-fsanitize=${ZARKENFALL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The library and the programs that load it share one run-time, which a Java VM can also be made to preload.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so
                    OUTPUT_VARIABLE ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(GET ASAN_RUNTIME PARENT_PATH runtime_folder)
    add_link_options(-fsanitize=${ZARKENFALL_SANITIZERS} -shared-libsan LINKER:-rpath,${runtime_folder})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without this sloppiness ccache declines every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
