#pragma once

#include "core/foundation/scene_singleton.h"
#include "engine/camera/virtual_camera.h"

namespace Vesk2 {

/// A plainer switch than `LocalCameraManager`: it leaves the brain's blend as it is and makes no sound.
class CameraSwitcher : public SceneSingleton<CameraSwitcher> {
public:
    static void Describe(engine::Type<CameraSwitcher>& type);

    void SwitchToCamera(engine::VirtualCamera& cam);
    /// True for the camera that this last switched to.
    bool IsActiveCamera(const engine::VirtualCamera& cam) const { return _activeCamera.Get() == &cam; }

protected:
    void OnCreated() override;

private:
    std::vector<engine::Ref<engine::VirtualCamera>> _levelCameras;
    engine::Ref<engine::VirtualCamera> _activeCamera;
};

} // namespace Vesk2
