#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

/// A virtual camera that circles what it follows and always looks at it.
class FreeLookCamera : public VirtualCameraBase {
public:
    static void Describe(Type<FreeLookCamera>& type);

    /// Degrees round the target and up over it. The pitch stays within its limits.
    void Turn(Vec2 degrees);

protected:
    void RunBodyStage(CameraState& state, std::optional<float> seconds) override;
    void RunAimStage(CameraState& state) override;

private:
    float _radius = 10;
    float _heading = 0;
    float _pitch = 0;
    Vec2 _pitchLimits{-80, 80};
};

} // namespace engine
