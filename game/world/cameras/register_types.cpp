#include "game/world/cameras/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/world/cameras/aim_clamper.h"
#include "game/world/cameras/camera_tints.h"
#include "game/world/cameras/view_helpers.h"
#include "game/world/cameras/axis_freezers.h"
#include "game/world/cameras/camera_switcher.h"
#include "game/world/cameras/camera_zone_trigger.h"
#include "game/world/cameras/local_camera_manager.h"

void RegisterWorldCameraTypes(engine::TypeRegistry& types)
{
    types.Add<LocalCameraManager, CameraZoneTrigger, Vesk2::CameraSwitcher>();
    types.Add<VirtualCameraPositionAxisFreezer, VirtualCameraRotationAxisFreezer, DefaultNamespace::VirtualCameraAimClamper>();
    types.Add<ColorMultiplyLerpBasedOnOrthoCamDist, ColorMultiplyLerpBasedOnScreenPortion>();
    types.Add<MakeCamOrthographicMobile, RotateToFaceCamParallel, SetCanvasPlaneDistanceHelper>();
}
