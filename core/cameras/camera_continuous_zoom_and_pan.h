#pragma once

#include "core/cameras/camera_pan.h"

/// Adds to the drag a wheel zoom of the orthographic camera, eased and, if wanted, toward the mouse.
class CameraContinuousZoomAndPan : public CameraPan {
public:
    static void Describe(engine::Type<CameraContinuousZoomAndPan>& type);

    void Zoom(float scrollY);
    /// The desired size stays, so the camera eases back to it.
    void ResetZoom() { _cam->SetOrthographicSize(_initialOrthographiSize); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    engine::InputAction _zoomCamera{engine::InputActionType::Value};
    float _zoomSpeed = 1;
    float _zoomLerpSpeed = 1;
    float _minOrthoGraphicSize = 0;
    float _maxOrthoGraphicSize = 0;
    bool _invertScroll = false;
    bool _followMouse = false;

    float _initialOrthographiSize = 0;
    float _desiredOrthographicSize = 0;
    bool _panning = false;
};
