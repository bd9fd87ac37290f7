#pragma once

#include "engine/render/camera.h"

/// Lets objects share a camera that they cannot name, such as one of another scene.
class CameraRef : public engine::DataAsset {
public:
    /// Empty until something sets it, and once the camera is gone.
    engine::Ref<engine::Camera> cam;
};

namespace Brackenloft::Core {

/// Puts the camera on its object into a `CameraRef`. The one enabled last wins.
class SetCameraRefWhenEnabled : public engine::Component {
public:
    static void Describe(engine::Type<SetCameraRefWhenEnabled>& type);

    void SetCamRef();

protected:
    void OnEnabled() override { SetCamRef(); }

private:
    engine::AssetRef<CameraRef> _camRef;
};

} // namespace Brackenloft::Core
