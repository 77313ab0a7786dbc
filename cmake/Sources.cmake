# Sets `variable` to the C++ files in and below the current folder, less those of a program's `main.cpp`.
function(find_sources variable)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes a target `name` that holds one precompiled header, for others to share with `reuse_precompiled_header`.
function(add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

function(reuse_precompiled_header target owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

set(STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <mutex> <optional> <set> <span> <string>
    <string_view> <unordered_map> <vector>)
