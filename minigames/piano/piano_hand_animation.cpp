/*
 * Places the hand part of the way between two points, interpolating direction and distance from
 * the world's origin separately, which gives an arc.
 */
#include "minigames/piano/piano_hand_animation.h"

#include "engine/base/log.h"

using namespace engine;

namespace {

/// Turns the direction and stretches the length, both evenly.
Vec3 SphericalLerp(Vec3 from, Vec3 to, float t)
{
    // A zero vector has no direction to normalize, so the path is a straight line instead.
    if (Approximately(from, Vec3(0)) || Approximately(to, Vec3(0)))
        return LerpUnclamped(from, to, t);
    const Vec3 direction = glm::normalize(from);
    const Quat wholeTurn(direction, glm::normalize(to));
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5, the direction turns 45 degrees and the length is 3,
    // giving about (2.12, 2.12, 0).
    return glm::slerp(kNoRotation, wholeTurn, t) * direction * LerpUnclamped(glm::length(from), glm::length(to), t);
}

} // namespace

void PianoHandAnimation::Describe(Type<PianoHandAnimation>& type)
{
    type.Field("Anim", &PianoHandAnimation::Anim)
        .Operation("PlayPushAnim", &PianoHandAnimation::PlayPushAnim)
        .Operation("PlayReleaseAnim", &PianoHandAnimation::PlayReleaseAnim);
}

void PianoHandAnimation::PlayPushAnim(float /*duration*/)
{
    Log::Info("supposed to play animation");
}

void PianoHandAnimation::PlayReleaseAnim(float /*duration*/)
{
    Log::Info("supposed to play end animation");
}

void PianoHandAnimation::InterpolateMoveToDestination(Vec3 start, Vec3 destination, float t)
{
    Owner().SetPosition(SphericalLerp(start, destination, Clamp01(t)));
}
