#pragma once

#include "engine/ui/canvas.h"

/// Makes the virtual camera on its object orthographic, on every platform.
class MakeCamOrthographicMobile : public engine::Component {
protected:
    void OnCreated() override;
};

/// Keeps its object parallel to the view of the live virtual camera.
class RotateToFaceCamParallel : public engine::Component {
protected:
    void OnUpdate() override;
};

/// Lets a binding set how far in front of its camera the canvas on its object stands.
class SetCanvasPlaneDistanceHelper : public engine::Component {
public:
    static void Describe(engine::Type<SetCanvasPlaneDistanceHelper>& type);

    void SetCanvasPlaneDistance(float distance) { _canvas->SetPlaneDistance(distance); }

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::Canvas> _canvas;
};
