#pragma once

#include "engine/base/math.h"

namespace engine {

/// What a virtual camera would show in one frame.
struct CameraState {
    Vec3 position{};
    Quat rotation = kNoRotation;
    bool isOrthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float aspect = 1;

    /// Half the width and height of the view at a distance in front of it.
    Vec2 HalfSizeAt(float distance) const;
};

/// What cannot be mixed, the projection and the aspect, is the second state's throughout.
CameraState Mix(const CameraState& from, const CameraState& to, float weight);

} // namespace engine
