/*
 * Overrides chosen axes of a camera's state after the stage that computes them: position after the
 * body stage, rotation after the aim stage. Both freezers turn the authored local values into
 * world space, then let Freeze pick between the computed and the held value for each axis. The
 * held values are worked out anew each time, so they follow a moving parent.
 */
#include "game/world/cameras/axis_freezers.h"

#include "engine/scene/type.h"

using namespace engine;

void AxisFreezer::Describe(Type<AxisFreezer>& type)
{
    type.Field("_freezeX", &AxisFreezer::_freezeX)
        .Field("_freezeXLocalValue", &AxisFreezer::_freezeXLocalValue)
        .Field("_freezeY", &AxisFreezer::_freezeY)
        .Field("_freezeYLocalValue", &AxisFreezer::_freezeYLocalValue)
        .Field("_freezeZ", &AxisFreezer::_freezeZ)
        .Field("_freezeZLocalValue", &AxisFreezer::_freezeZLocalValue);
}

void AxisFreezer::Initialize(bool x, bool y, bool z, Vec3 localValues)
{
    _freezeX = x;
    _freezeY = y;
    _freezeZ = z;
    _freezeXLocalValue = localValues.x;
    _freezeYLocalValue = localValues.y;
    _freezeZLocalValue = localValues.z;
}

Vec3 AxisFreezer::Freeze(Vec3 free, Vec3 frozen) const
{
    // With a boolean mask, glm::mix selects and does not blend: free (1, 2, 3) and frozen (7, 8,
    // 9) with only y held give (1, 8, 3).
    return glm::mix(free, frozen, glm::bvec3(_freezeX, _freezeY, _freezeZ));
}

void VirtualCameraPositionAxisFreezer::Describe(Type<VirtualCameraPositionAxisFreezer>& type)
{
    type.Base<AxisFreezer>().Field("apply", &VirtualCameraPositionAxisFreezer::apply);
}

void VirtualCameraPositionAxisFreezer::AfterStage(VirtualCameraBase& /*camera*/, CameraStage stage, CameraState& state)
{
    if (stage != CameraStage::Body)
        return;
    const Ref<SceneObject> parent = Owner().Parent();
    // The local point is transformed as a whole before axes are picked, so the flags refer to
    // world axes even under a turned parent. Without a parent, the authored values are not used.
    state.position = Freeze(state.position, parent ? parent->TransformPoint(LocalValues()) : Owner().Position());
}

void VirtualCameraRotationAxisFreezer::AfterStage(VirtualCameraBase& /*camera*/, CameraStage stage, CameraState& state)
{
    if (stage != CameraStage::Aim)
        return;
    const Ref<SceneObject> parent = Owner().Parent();
    // Under a parent with a yaw of 90 degrees, a local yaw of 10 is held at 100. The choice is
    // made on Euler angles, since the components of a quaternion do not match single axes.
    const Quat frozen = parent ? parent->Rotation() * FromEuler(LocalValues()) : Owner().Rotation();
    state.rotation = FromEuler(Freeze(ToEuler(state.rotation), ToEuler(frozen)));
}
