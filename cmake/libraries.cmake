# The libraries of scripts/packages.txt, as targets.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Pcre REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(SdlAssets REQUIRED IMPORTED_TARGET SDL2_ttf SDL2_image)
pkg_check_modules(SdlDevices REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2 egl)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation recast REQUIRED)
add_library(Navigation INTERFACE)
target_include_directories(Navigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Navigation INTERFACE Recast DetourCrowd Detour)

set(FONT_SEARCH PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand truetype/wqy REQUIRED)
find_file(REGULAR_FONT Quicksand-Medium.ttf ${FONT_SEARCH})
find_file(BOLD_FONT Quicksand-Bold.ttf ${FONT_SEARCH})
find_file(FALLBACK_FONT wqy-microhei.ttc ${FONT_SEARCH})
