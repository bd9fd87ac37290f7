#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/physics/trigger_listener.h"

/// Switches to its camera, through the `LocalCameraManager`, whenever anything enters its 2D or 3D trigger.
class CameraZoneTrigger : public engine::Component,
                          public engine::ITriggerListener2D,
                          public engine::ITriggerListener3D {
public:
    static void Describe(engine::Type<CameraZoneTrigger>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Ref<engine::VirtualCamera> _cam;
};
