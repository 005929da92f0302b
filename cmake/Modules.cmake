set(VELMORA_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h>)

# A target that exists only to build a precompiled header for others to reuse.
function(velmora_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;OPTIONS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${VELMORA_COMMON_HEADERS} ${ARG_HEADERS})
    target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
endfunction()

if(NOT VELMORA_SANITIZE)
    set(VELMORA_HOT_OPTIONS -O2)
endif()
velmora_precompiled_header(precompiled)
velmora_precompiled_header(precompiled_hot OPTIONS ${VELMORA_HOT_OPTIONS})

# velmora_module(<folder> [HOT] [USES <module folder>...] [LIBRARIES <target>...] [EXCEPT <regex>])
#
# Builds every source file below the folder as the target named after it (platform/base: platform_base). Linking
# a module brings all of its objects and those of the modules it uses, so that self-registering components stay in.
function(velmora_module folder)
    cmake_parse_arguments(ARG "HOT" "EXCEPT" "USES;LIBRARIES" ${ARGN})
    string(REPLACE "/" "_" name ${folder})
    string(REPLACE "/" "_" used "${ARG_USES}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()

    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${used})
    if(NOT sources)
        return()
    endif()

    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_objects PRIVATE ${ARG_LIBRARIES})
    if(ARG_HOT)
        target_compile_options(${name}_objects PRIVATE ${VELMORA_HOT_OPTIONS})
        target_precompile_headers(${name}_objects REUSE_FROM precompiled_hot)
    else()
        target_precompile_headers(${name}_objects REUSE_FROM precompiled)
    endif()
    # A library's own flags (-pthread, say) can rule the shared header out; it is then simply read as text.
    target_compile_options(${name}_objects PRIVATE -Wno-invalid-pch)

    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    foreach(library IN LISTS ARG_LIBRARIES)
        target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
endfunction()
