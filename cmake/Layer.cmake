# Source files made by the build are written below this folder and included like any other.
set(VESK2_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
add_custom_target(vesk2_generated)

set(VESK2_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <typeindex> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# vesk2_layer(FOLDER LIBRARIES...): the static library vesk2_FOLDER, of every source file below the folder.
function(vesk2_layer folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(vesk2_${folder} STATIC ${sources})
    target_include_directories(vesk2_${folder} PUBLIC ${PROJECT_SOURCE_DIR} ${VESK2_GENERATED_DIR})
    target_link_libraries(vesk2_${folder} ${ARGN})
    target_precompile_headers(vesk2_${folder} PRIVATE ${VESK2_COMMON_HEADERS})
    add_dependencies(vesk2_${folder} vesk2_generated)
endfunction()
