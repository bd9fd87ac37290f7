/*
 * Circles a followed object at a fixed radius. Turn changes the angles, the body stage places the
 * camera by them, and the aim stage, which needs that position, looks back at the target.
 */
#include "engine/camera/free_look_camera.h"

#include "engine/scene/type.h"

namespace engine {

void FreeLookCamera::Describe(Type<FreeLookCamera>& type)
{
    type.Base<VirtualCameraBase>()
        .Field("radius", &FreeLookCamera::_radius)
        .Field("heading", &FreeLookCamera::_heading)
        .Field("pitch", &FreeLookCamera::_pitch)
        .Field("pitchLimits", &FreeLookCamera::_pitchLimits)
        .Operation("Turn", &FreeLookCamera::Turn);
}

void FreeLookCamera::Turn(Vec2 degrees)
{
    _heading = SignedDegrees(_heading + degrees.x);
    // The pitch stops at its limits, while the heading may go all the way round.
    _pitch = Clamp(_pitch + degrees.y, _pitchLimits.x, _pitchLimits.y);
}

void FreeLookCamera::RunBodyStage(CameraState& state, std::optional<float> /*seconds*/)
{
    if (Follow())
        state.position = Follow()->Position() - FromEuler({_pitch, _heading, 0}) * kForward * _radius;
}

void FreeLookCamera::RunAimStage(CameraState& state)
{
    // At a radius of zero there is no direction to look in, so the rotation stays.
    if (Follow() && !Approximately(Follow()->Position(), state.position))
        state.rotation = LookRotation(Follow()->Position() - state.position);
}

} // namespace engine
