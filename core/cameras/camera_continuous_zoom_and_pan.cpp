/*
 * Adds a wheel zoom to the drag of CameraPan. The wheel only changes a desired size, and OnUpdate
 * eases the camera toward it, so one notch can take many frames to play out.
 */
#include "core/cameras/camera_continuous_zoom_and_pan.h"

#include "core/cameras/zoom_steps.h"
#include "engine/input/mouse.h"
#include "engine/scene/type.h"

using namespace engine;

void CameraContinuousZoomAndPan::Describe(Type<CameraContinuousZoomAndPan>& type)
{
    using Self = CameraContinuousZoomAndPan;
    type.Base<CameraPan>()
        .Field("_zoomCamera", &Self::_zoomCamera)
        .Field("_zoomSpeed", &Self::_zoomSpeed)
        .Field("_zoomLerpSpeed", &Self::_zoomLerpSpeed)
        .Field("_minOrthoGraphicSize", &Self::_minOrthoGraphicSize)
        .Field("_maxOrthoGraphicSize", &Self::_maxOrthoGraphicSize)
        .Field("_invertScroll", &Self::_invertScroll)
        .Field("_followMouse", &Self::_followMouse)
        .Operation("Zoom", &Self::Zoom)
        .Operation("ResetZoom", &Self::ResetZoom);
}

void CameraContinuousZoomAndPan::Zoom(float scrollY)
{
    const float direction = ZoomSteps::DirectionOf(scrollY, _invertScroll);
    // The step grows with the size, so zooming feels alike near and far: size 10, speed 2 and a
    // frame of 0.016 s give 0.32.
    const float step = Time::Delta() * _desiredOrthographicSize * _zoomSpeed * direction;
    _desiredOrthographicSize = Clamp(_desiredOrthographicSize + step, _minOrthoGraphicSize, _maxOrthoGraphicSize);
}

void CameraContinuousZoomAndPan::OnCreated()
{
    // Has to come first, since it finds the camera whose size is read next.
    CameraPan::OnCreated();
    _initialOrthographiSize = _desiredOrthographicSize = _cam->OrthographicSize();
    _panCamera.started.Add(*this, [this](const InputContext&) { _panning = true; });
    _panCamera.canceled.Add(*this, [this](const InputContext&) { _panning = false; });
    _zoomCamera.performed.Add(*this, [this](const InputContext& scroll) {
        if (scroll.value.y != 0)
            Zoom(scroll.value.y);
    });
}

void CameraContinuousZoomAndPan::OnEnabled()
{
    CameraPan::OnEnabled();
    _zoomCamera.Enable();
}

void CameraContinuousZoomAndPan::OnUpdate()
{
    const auto size = ZoomSteps::Toward(_cam->OrthographicSize(), _desiredOrthographicSize, _zoomLerpSpeed);
    // Zooming waits while the camera is dragged; the wheel can still change the desired size,
    // which is eased to afterwards.
    if (_panning || !size)
        return;
    const Ref<Mouse> followed = _followMouse ? Mouse::Current() : nullptr;
    // Must be read before the size changes. With the camera at x 0 and the mouse over x 8, halving
    // the size puts the mouse over x 4, and Pin moves the camera by 4.
    const Vec3 before = followed ? WorldPointOf(followed->Position()) : Vec3(0);
    _cam->SetOrthographicSize(*size);
    if (followed)
        Pin(before, followed->Position());
}

void CameraContinuousZoomAndPan::OnDisabled()
{
    CameraPan::OnDisabled();
    _zoomCamera.Disable();
}
