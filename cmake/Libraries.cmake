find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# Bullet's own CMake package is broken in Debian, and stb has none.
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET GLOBAL bullet)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET GLOBAL freetype2)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET GLOBAL glesv2 egl)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET GLOBAL openal)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET GLOBAL sdl2)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET GLOBAL stb)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(RecastAndDetour INTERFACE IMPORTED GLOBAL)
target_include_directories(RecastAndDetour INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(RecastAndDetour INTERFACE Recast Detour DetourCrowd)
