#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/input/input_action.h"
#include "engine/render/camera.h"

/// Zooms the camera or virtual camera on its object by steps, and eases it to each.
class SimpleZoomCamera : public engine::Component {
public:
    static void Describe(engine::Type<SimpleZoomCamera>& type);

    void Zoom(float scrollY);
    void ZoomOutMax() { Desire(_maxOrthoGraphicSize, _maxPerspectiveFov); }
    void ZoomInMax() { Desire(_minOrthoGraphicSize, _minPerspectiveFov); }
    /// The desired values stay, so the camera eases back to them.
    void ResetZoom();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override { _zoomCamera.Disable(); }

private:
    void Desire(float size, float fieldOfView);
    void EaseSize();
    void EaseFieldOfView();

    engine::InputAction _zoomCamera{engine::InputActionType::Value};
    bool _invertScroll = false;
    float _orthoZoomIncrement = 0.5F;
    float _orthoZoomLerpSpeed = 1;
    float _minOrthoGraphicSize = 0;
    float _maxOrthoGraphicSize = 0;
    float _fovZoomIncrement = 5;
    float _fovZoomLerpSpeed = 0;
    float _minPerspectiveFov = 41;
    float _maxPerspectiveFov = 67;

    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::VirtualCamera> _vCam;
    float _initialOrthographiSize = 0;
    float _desiredOrthographicSize = 0;
    float _initialFOV = 0;
    float _desiredFov = 0;
};
