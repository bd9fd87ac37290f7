find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)

# Everything that only the engine's source files may include.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    yaml-cpp sdl2 x11 nlohmann_json openal sndfile glesv2 libwebp stb freetype2 raqm)
# Only its headers: the engine loads the library at the first request.
pkg_check_modules(CURL REQUIRED libcurl)
find_path(BULLET_INCLUDE_DIR btBulletCollisionCommon.h PATH_SUFFIXES bullet REQUIRED)

add_library(vesk2_platform INTERFACE)
target_include_directories(vesk2_platform SYSTEM INTERFACE ${BULLET_INCLUDE_DIR} ${CURL_INCLUDE_DIRS})
target_link_libraries(vesk2_platform INTERFACE
    PkgConfig::PLATFORM Threads::Threads ${CMAKE_DL_LIBS} box2d BulletCollision LinearMath Recast Detour squish)
