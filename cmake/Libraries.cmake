find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)

# Everything that only the engine's source files may include.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    yaml-cpp sdl2 nlohmann_json libcurl openal sndfile glesv2 libwebp stb freetype2 raqm)
find_path(BULLET_INCLUDE_DIR btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)

add_library(vesk2_platform INTERFACE)
target_include_directories(vesk2_platform SYSTEM INTERFACE ${BULLET_INCLUDE_DIR})
target_link_libraries(vesk2_platform INTERFACE
    PkgConfig::PLATFORM Threads::Threads box2d BulletCollision LinearMath Recast Detour squish)
