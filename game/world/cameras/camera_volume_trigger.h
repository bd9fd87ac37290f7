#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/physics/trigger_listener.h"

namespace Vesk2 {

/// Switches to its camera, through the `CameraSwitcher`, when the avatar enters its 3D trigger.
class CameraVolumeTrigger : public engine::Component, public engine::ITriggerListener3D {
public:
    static void Describe(engine::Type<CameraVolumeTrigger>& type);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::VirtualCamera> _cam;
};

} // namespace Vesk2
