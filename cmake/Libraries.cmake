find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Each becomes the target PkgConfig::<name>. Asio, GLM, utfcpp, nlohmann/json and RapidJSON are headers only.
function(velmora_find name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

velmora_find(crypto libcrypto)
velmora_find(curl libcurl)
velmora_find(fmt fmt)
velmora_find(freetype freetype2)
velmora_find(gles glesv2)
velmora_find(httplib cpp-httplib)
velmora_find(lua lua5.1-c++)
velmora_find(pcre libpcre2-8)
velmora_find(pugixml pugixml)
velmora_find(sdl sdl2 SDL2_image SDL2_mixer)
velmora_find(secret libsecret-1)
velmora_find(spdlog spdlog)
velmora_find(sqlite sqlite3)
velmora_find(zip libzip)
velmora_find(zlib zlib)

# SDL asks for feature macros that g++ defines anyway, and they would rule out the shared precompiled header.
set_property(TARGET PkgConfig::sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
