#pragma once

#include "engine/camera/camera_extension.h"

namespace DefaultNamespace {

/// Keeps a virtual camera's yaw, counted from 0 to 360, within limits.
class VirtualCameraAimClamper : public engine::CameraExtension {
public:
    static void Describe(engine::Type<VirtualCameraAimClamper>& type);

    void AfterStage(engine::VirtualCameraBase& camera, engine::CameraStage stage, engine::CameraState& state) override;

    bool apply = false;

private:
    /// Has no effect: the pitch is never limited.
    engine::Vec2 _minMaxX{0};
    engine::Vec2 _minMaxY{0};
};

} // namespace DefaultNamespace
