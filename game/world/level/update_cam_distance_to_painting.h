#pragma once

#include "engine/render/camera.h"
#include "engine/scene/shared_variable.h"

namespace Vesk2 {

/// Keeps a shared value at the camera's distance from the active painting: the depth at which the pointer meets it.
class UpdateCamDistanceToPainting : public engine::Component {
public:
    static void Describe(engine::Type<UpdateCamDistanceToPainting>& type);

protected:
    void OnUpdate() override;

private:
    engine::AssetRef<engine::FloatVariable> _camDistanceToPainting;
    /// The main camera unless authored.
    engine::Ref<engine::Camera> _cam;
};

} // namespace Vesk2
