/*
 * Once the aim stage has set the camera's rotation, limits its yaw and puts back pitch and roll as
 * they were.
 */
#include "game/world/cameras/aim_clamper.h"

#include "engine/scene/type.h"

using namespace engine;

namespace DefaultNamespace {

void VirtualCameraAimClamper::Describe(Type<VirtualCameraAimClamper>& type)
{
    type.Field("apply", &VirtualCameraAimClamper::apply)
        .Field("_minMaxX", &VirtualCameraAimClamper::_minMaxX)
        .Field("_minMaxY", &VirtualCameraAimClamper::_minMaxY);
}

void VirtualCameraAimClamper::AfterStage(VirtualCameraBase& /*camera*/, CameraStage stage, CameraState& state)
{
    if (stage != CameraStage::Aim || !apply)
        return;
    // With limits of 90 and 180, a yaw of 200 becomes 180 and one of 120 stays.
    const Vec3 angles = ToEuler(state.rotation);
    state.rotation = FromEuler({angles.x, Clamp(angles.y, _minMaxY.x, _minMaxY.y), angles.z});
}

} // namespace DefaultNamespace
