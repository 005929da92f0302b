set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# Puts function names into the stack text of a crash report.
set(CMAKE_ENABLE_EXPORTS ON)

if(VELMORA_FUZZ)
    # The fuzzing build uses clang: this code is not kept free of its warnings, and it knows no GCC-only ones.
    set(strictness)
    set(gccOnly)
else()
    set(strictness -Werror)
    # GCC 12 reports these falsely inside the standard library.
    set(gccOnly -Wno-restrict -Wno-maybe-uninitialized)
endif()
add_compile_options(
    -Wall -Wextra ${strictness} -Wnon-virtual-dtor -Woverloaded-virtual
    # Option structs are filled by designated initialisers that name only what differs.
    -Wno-missing-field-initializers
    ${gccOnly}
    # A fight must give the same result on every machine, so no fused multiply-add.
    -ffp-contract=off
    -D_GLIBCXX_ASSERTIONS)

set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
if(VELMORA_SANITIZE)
    add_compile_options(-Og -g1 -fno-omit-frame-pointer ${sanitizers})
    add_link_options(${sanitizers})
elseif(VELMORA_FUZZ)
    # The fuzz targets themselves add -fsanitize=fuzzer, which brings libFuzzer's main.
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link ${sanitizers})
    add_link_options(${sanitizers})
else()
    # Modules marked HOT raise this to -O2; the screens gain nothing from it but build time.
    add_compile_options(-O1)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings several checkouts share one cache, precompiled header included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
