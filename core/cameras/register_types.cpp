/*
 * Adds the camera components and the `CameraRef` asset to the given type registry in a single
 * call. A new type has to be put in one of these lists to be registered along with them.
 */
#include "core/cameras/register_types.h"

#include "core/cameras/anchor_to_viewport.h"
#include "core/cameras/assign_cam_to_canvas.h"
#include "core/cameras/blend_notifiers.h"
#include "core/cameras/camera_continuous_zoom_and_pan.h"
#include "core/cameras/camera_followers.h"
#include "core/cameras/camera_movers.h"
#include "core/cameras/continuous_ortho_zoom_camera.h"
#include "core/cameras/discrete_zoom_camera.h"
#include "core/cameras/force_screen_width.h"
#include "core/cameras/force_screen_width_camera_brain.h"
#include "core/cameras/parallax_2d.h"
#include "core/cameras/pinch_detection.h"
#include "core/cameras/scale_to_screen.h"
#include "core/cameras/simple_zoom_camera.h"
#include "engine/scene/type_registry.h"

void RegisterCoreCameraTypes(engine::TypeRegistry& types)
{
    using namespace BL::Core;
    // `SetCameraRefWhenEnabled` is spelled out in full because its namespace is not the one opened
    // above.
    types.Add<CameraRef, Brackenloft::Core::SetCameraRefWhenEnabled, AnchorToViewport, ScaleToScreen, Parallax2D>();
    types.Add<CameraPan, CameraContinuousZoomAndPan, DiscreteZoomCamera, SimpleZoomCamera, ContinuousOrthoZoomCamera,
              PinchDetection>();
    types.Add<CameraFollowBasic, AlignWithCam, AssignCamToCanvas, CameraDepthNormalAccess>();
    types.Add<HoldRightMouseToRotate, FirstPersonCameraRotation, FirstPersonCameraTranslation, PanCameraLeftRightUpDown,
              MoveLeftRightUpDown>();
    // The ignore marker holds no data but is listed too: the brain's width rule looks for it as a
    // component on virtual cameras.
    types.Add<ForceScreenWidth, ForceScreenWidthVirtualCam, ForceScreenWidthCameraBrain, ForceMinScreenWidthAndHeight,
              IgnoreForceScreenWidthVirtualCam>();
    types.Add<VirtualCameras::CamBlendFinishedNotifier, VirtualCameras::GlobalCamBlendNotifier>();
}
