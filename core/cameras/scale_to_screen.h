#pragma once

#include "core/cameras/camera_ref.h"

namespace BL::Core {

/// Scales an object that is one unit across to cover a camera's view, or to fit inside it.
class ScaleToScreen : public engine::Component {
public:
    static void Describe(engine::Type<ScaleToScreen>& type);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    engine::Vec2 SizeFor(const engine::Camera& camera) const;

    engine::Ref<engine::Camera> _mainCam;
    engine::AssetRef<CameraRef> _camRef;
    bool _preserveAspect = false;
    float _arOriginal = 1;
    bool _fitScreen = false;
};

} // namespace BL::Core
