#include "game/world/cameras/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/world/cameras/axis_freezers.h"
#include "game/world/cameras/camera_switcher.h"
#include "game/world/cameras/camera_zone_trigger.h"
#include "game/world/cameras/local_camera_manager.h"

void RegisterWorldCameraTypes(engine::TypeRegistry& types)
{
    types.Add<LocalCameraManager, CameraZoneTrigger, Vesk2::CameraSwitcher>();
    types.Add<VirtualCameraPositionAxisFreezer, VirtualCameraRotationAxisFreezer>();
}
