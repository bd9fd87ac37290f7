#pragma once

#include "core/cameras/screen_depth_helper.h"
#include "engine/camera/camera_brain.h"
#include "engine/input/input_action.h"

/// Zooms the camera on its object by the pinches of a `PinchDetection`; with a brain, through its virtual camera.
/// It eases only while pinches arrive.
class ContinuousOrthoZoomCamera : public engine::Component {
public:
    static void Describe(engine::Type<ContinuousOrthoZoomCamera>& type);

    /// Changes only the direction and the ratio that it reports: the view follows pinches alone.
    void Zoom(float scrollY);
    void ResetZoom() { _cam->SetOrthographicSize(_initialOrthographiSize); }
    /// Takes what the camera sees now as its resting view.
    void OnVirtualCamFinishBlend();

    bool IsZoomingIn() const { return _zoomIn; }
    float PinchRatio() const { return _pinchRatio; }
    /// Flat, round where the camera stood.
    const engine::Bounds& RestingView() const { return _restingView; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void OnPinch(float ratio);
    float Limited(float zoom) const;
    void ZoomAboutFingers(float scale, engine::Vec3 before);
    void ApplyZoom();
    void ForceVirtualCamera(engine::Vec3 position);

    engine::InputAction _zoomCameraVector2{engine::InputActionType::Value};
    engine::InputAction _zoomCameraCompositeButton{engine::InputActionType::Value};
    float _zoomSpeed = 1;
    bool _clamp = true;
    float _minOrthoGraphicSize = 4.5F;
    float _maxOrthoGraphicSize = 9;
    bool _maxOrthoIsStartValue = true;
    bool _invertScroll = false;
    bool _followCursor = true;
    ScreenDepthHelper _screenDepthHelper;
    bool ignoreZ = true;
    /// Below 0 the view follows at once.
    float damping = -1;

    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::CameraBrain> _brain;
    engine::Bounds _restingView;
    float _initialOrthographiSize = 0;
    bool _zoomIn = false;
    float _pinchRatio = 1;
    float desiredZoom = 0;
    float currentZoom = 0;
    engine::Vec3 remainingTranslation{};
};
