#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

/// The body stage settles a camera's position, the aim stage its rotation.
enum class CameraStage { Body, Aim, Finalize };

/// Beside a virtual camera: has a say in its view, in each frame in which both are enabled and the camera is live.
class CameraExtension : public Component {
public:
    virtual void BeforePipeline(VirtualCameraBase& /*camera*/) {}
    virtual void AfterStage(VirtualCameraBase& /*camera*/, CameraStage /*stage*/, CameraState& /*state*/) {}
};

} // namespace engine
