/*
 * Measures the view of a camera state and mixes two states for a blend.
 */
#include "engine/camera/camera_state.h"

namespace engine {

Vec2 CameraState::HalfSizeAt(float distance) const
{
    // An orthographic view ignores the distance. In perspective, 60 degrees at a distance of 10
    // give 10 * tan(30°), about 5.77.
    const float halfHeight = isOrthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * aspect, halfHeight};
}

CameraState Mix(const CameraState& from, const CameraState& to, float weight)
{
    CameraState mixed = to;
    mixed.position = Lerp(from.position, to.position, weight);
    // Slerp keeps the result a unit rotation and turns at an even rate.
    mixed.rotation = glm::slerp(from.rotation, to.rotation, weight);
    mixed.orthographicSize = Lerp(from.orthographicSize, to.orthographicSize, weight);
    mixed.fieldOfView = Lerp(from.fieldOfView, to.fieldOfView, weight);
    return mixed;
}

} // namespace engine
