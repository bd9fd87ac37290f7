#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace BL::Core {

/// Gives canvases a camera that they cannot name, such as one of another scene.
class AssignCamToCanvas : public engine::Component {
public:
    static void Describe(engine::Type<AssignCamToCanvas>& type);

protected:
    void OnStarted() override;

private:
    engine::Ref<engine::Camera> FindCamera() const;

    engine::Ref<engine::Canvas> _canvas;
    bool _assignChildren = false;
    std::string _camTag;
    float _distanceFromCam = 10;
    bool _fallbackToMainCam = false;
};

} // namespace BL::Core
