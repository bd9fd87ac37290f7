/*
 * Adds the camera components to the type registry in one call. The abstract VirtualCameraBase is
 * absent, since only its concrete kinds can be created.
 */
#include "engine/camera/register_types.h"

#include "engine/camera/camera_body.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_confiner.h"
#include "engine/camera/free_look_camera.h"
#include "engine/camera/smooth_path.h"
#include "engine/scene/type_registry.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& types)
{
    types.Add<CameraBrain, VirtualCamera, FreeLookCamera, Transposer, FramingTransposer, CameraConfiner, SmoothPath>();
}

} // namespace engine
