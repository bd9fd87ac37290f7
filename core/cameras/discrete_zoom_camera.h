/*
 * Steps an integer zoom level by a fixed increment, holds it within its range and passes it to
 * `SetZoomLevel`, switching the input action on and off with the component.
 */
#pragma once

#include "engine/input/input_action.h"
#include "engine/render/camera.h"

/// Zooms the orthographic camera on its object in powers of two.
class DiscreteZoomCamera : public engine::Component {
public:
    static void Describe(engine::Type<DiscreteZoomCamera>& type);

    // Levels count from 0, so 4 levels end at 3: from level 2, an increment of 2 gives min(4, 3) =
    // 3.
    void ZoomIn() { SetZoomLevel(std::min(_zoomLevel + _zoomIncrement, _nrOfZoomLevels - 1)); }
    void ZoomOut() { SetZoomLevel(std::max(_zoomLevel - _zoomIncrement, 0)); }
    void ResetZoom() { SetZoomLevel(0); }

protected:
    void OnCreated() override;
    void OnEnabled() override { _zoomCamera.Enable(); }
    void OnDisabled() override { _zoomCamera.Disable(); }

private:
    void SetZoomLevel(int level);

    engine::InputAction _zoomCamera{engine::InputActionType::Value};
    int _zoomIncrement = 1;
    int _nrOfZoomLevels = 0;

    engine::Ref<engine::Camera> _cam;
    float _initialOrthographiSize = 0;
    int _zoomLevel = 0;
};
