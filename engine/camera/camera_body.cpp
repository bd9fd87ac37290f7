/*
 * Moves a camera after its target. Each kind of body works out the way still to go along the
 * camera's own axes, and Move covers a damped share of it, then turns the step back into the
 * world.
 */
#include "engine/camera/camera_body.h"

#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr float kLeftAfterDamping = 0.01F;

float ShareCovered(float damping, std::optional<float> seconds)
{
    // With a damping of 1, a frame of 0.5 seconds covers 0.9 of the way and a second one brings it
    // to 0.99, just as one frame of a whole second would. No time or no damping covers everything.
    return seconds && damping > 0 ? 1 - std::pow(kLeftAfterDamping, *seconds / damping) : 1;
}

Vec3 AsSeenFrom(const CameraState& state, Vec3 world)
{
    return glm::inverse(state.rotation) * (world - state.position);
}

} // namespace

void CameraBody::Describe(Type<CameraBody>& type)
{
    type.Field("damping", &CameraBody::_damping);
}

void CameraBody::Move(CameraState& state, Vec3 target, std::optional<float> seconds) const
{
    Vec3 step = WayToGo(state, target, !seconds);
    for (int axis = 0; axis < Vec3::length(); ++axis)
        step[axis] *= ShareCovered(_damping[axis], seconds);
    // Each frame starts from the last one's position, so a single bad target would lose the camera for good.
    if (IsFinite(step))
        state.position += state.rotation * step;
}

void Transposer::Describe(Type<Transposer>& type)
{
    type.Base<CameraBody>().Field("followOffset", &Transposer::_followOffset);
}

Vec3 Transposer::WayToGo(const CameraState& state, Vec3 target, bool /*hasJustGoneLive*/) const
{
    // The offset is added before the turn into camera axes, so it does not rotate with the camera.
    return AsSeenFrom(state, target + _followOffset);
}

void FramingTransposer::Describe(Type<FramingTransposer>& type)
{
    type.Base<CameraBody>()
        .Field("trackedObjectOffset", &FramingTransposer::_trackedObjectOffset)
        .Field("screenPosition", &FramingTransposer::_screenPosition)
        .Field("deadZone", &FramingTransposer::_deadZone)
        .Field("cameraDistance", &FramingTransposer::_cameraDistance);
}

Vec3 FramingTransposer::WayToGo(const CameraState& state, Vec3 target, bool hasJustGoneLive) const
{
    // The size of the view at the wanted distance turns shares of the screen into world units.
    const Vec2 viewSize = state.HalfSizeAt(_cameraDistance) * 2.0F;
    const Vec3 wanted{(_screenPosition - 0.5F) * viewSize, _cameraDistance};
    // Depth has no leeway, and a camera that has just gone live puts its target exactly in place.
    const Vec3 leeway{hasJustGoneLive ? Vec2(0) : glm::abs(_deadZone * viewSize) / 2.0F, 0};
    const Vec3 error = AsSeenFrom(state, target + _trackedObjectOffset) - wanted;
    // Only what sticks out of the dead zone remains: with a leeway of 1, an error of 3 gives 2 and
    // one of 0.5 gives none.
    return error - glm::clamp(error, -leeway, leeway);
}

} // namespace engine
