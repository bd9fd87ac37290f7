/*
 * Clamps a camera's position at the final stage, after taking the rectangle from its parent's
 * space into the world.
 */
#include "engine/camera/camera_confiner.h"

#include "engine/scene/type.h"

namespace engine {

void CameraConfiner::Describe(Type<CameraConfiner>& type)
{
    type.Field("area", &CameraConfiner::_area);
}

void CameraConfiner::AfterStage(VirtualCameraBase& /*camera*/, CameraStage stage, CameraState& state)
{
    if (stage != CameraStage::Finalize)
        return;
    Bounds area = Bounds::FromCorners({_area.Min(), 0}, {_area.Max(), 0});
    if (const Ref<SceneObject> parent = Owner().Parent())
        area = area.Transformed(parent->LocalToWorld());

    const Vec2 center = area.center;
    // An area 20 wide and a view 8 wide leave 10 - 4 = 6 either way; a wider view leaves zero,
    // which centres it.
    const Vec2 slack = glm::max(Vec2(area.extents) - state.HalfSizeAt(area.center.z - state.position.z), 0.0F);
    state.position = {glm::clamp(Vec2(state.position), center - slack, center + slack), state.position.z};
}

} // namespace engine
