/*
 * Lists the camera components of this folder for the type registry, in one call; a new component
 * has to be added to the list.
 */
#include "game/world/cameras/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/world/cameras/aim_clamper.h"
#include "game/world/cameras/avatar_framing.h"
#include "game/world/cameras/axis_freezers.h"
#include "game/world/cameras/camera_switcher.h"
#include "game/world/cameras/camera_tints.h"
#include "game/world/cameras/camera_volume_trigger.h"
#include "game/world/cameras/camera_zone_trigger.h"
#include "game/world/cameras/local_camera_manager.h"
#include "game/world/cameras/pinch_zoom_virtual_camera.h"
#include "game/world/cameras/view_helpers.h"

void RegisterWorldCameraTypes(engine::TypeRegistry& types)
{
    types.Add<LocalCameraManager, CameraZoneTrigger, Vesk2::CameraSwitcher, Vesk2::CameraVolumeTrigger>();
    types.Add<PinchZoomVirtualCamera>();
    types.Add<VirtualCameraOffsetToPaintingCenter, VirtualCameraYawFromPlayer, VirtualCameraScreenXFromPlayer>();
    // `PinchZoomVirtualCamera` switches the position freezer off and on, as one of the components
    // that move a camera.
    types.Add<VirtualCameraPositionAxisFreezer, VirtualCameraRotationAxisFreezer,
              DefaultNamespace::VirtualCameraAimClamper>();
    // `CameraTint` is left out because its pure virtual `ColorFor` keeps it from being created;
    // its field reaches these two through `type.Base<CameraTint>()`.
    types.Add<ColorMultiplyLerpBasedOnOrthoCamDist, ColorMultiplyLerpBasedOnScreenPortion>();
    types.Add<MakeCamOrthographicMobile, RotateToFaceCamParallel, SetCanvasPlaneDistanceHelper>();
}
