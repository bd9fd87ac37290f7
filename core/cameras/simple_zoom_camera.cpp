/*
 * Turns scroll input into a desired orthographic size and field of view, and eases the camera
 * there frame by frame. Zoom, ZoomOutMax and ZoomInMax set both values through Desire, which
 * clamps them, while OnUpdate eases only the one that the camera's projection uses. OnCreated must
 * run before OnEnabled, which reads the starting values from the camera.
 */
#include "core/cameras/simple_zoom_camera.h"

#include "core/cameras/zoom_steps.h"
#include "engine/camera/camera_brain.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

using namespace engine;

void SimpleZoomCamera::Describe(Type<SimpleZoomCamera>& type)
{
    using Self = SimpleZoomCamera;
    type.Field("_zoomCamera", &Self::_zoomCamera)
        .Field("_invertScroll", &Self::_invertScroll)
        .Field("_orthoZoomIncrement", &Self::_orthoZoomIncrement)
        .Field("_orthoZoomLerpSpeed", &Self::_orthoZoomLerpSpeed)
        .Field("_minOrthoGraphicSize", &Self::_minOrthoGraphicSize)
        .Field("_maxOrthoGraphicSize", &Self::_maxOrthoGraphicSize)
        .Field("_fovZoomIncrement", &Self::_fovZoomIncrement)
        .Field("_fovZoomLerpSpeed", &Self::_fovZoomLerpSpeed)
        .Field("_minPerspectiveFov", &Self::_minPerspectiveFov)
        .Field("_maxPerspectiveFov", &Self::_maxPerspectiveFov)
        .Operation("Zoom", &Self::Zoom)
        .Operation("ZoomOutMax", &Self::ZoomOutMax)
        .Operation("ZoomInMax", &Self::ZoomInMax)
        .Operation("ResetZoom", &Self::ResetZoom);
}

void SimpleZoomCamera::Zoom(float scrollY)
{
    const float direction = ZoomSteps::DirectionOf(scrollY, _invertScroll);
    // Steps add to the desired values, not the current ones, so quick scrolling accumulates: from
    // 60 degrees with the default settings, two widening steps give 65, then 67 at the limit.
    Desire(_desiredOrthographicSize + _orthoZoomIncrement * direction, _desiredFov + _fovZoomIncrement * direction);
}

void SimpleZoomCamera::ResetZoom()
{
    _cam->SetOrthographicSize(_initialOrthographiSize);
    _cam->SetFieldOfView(_initialFOV);
}

void SimpleZoomCamera::OnCreated()
{
    _cam = GetComponent<Camera>();
    _vCam = GetComponent<VirtualCamera>();
    _zoomCamera.performed.Add(*this, [this](const InputContext& scroll) {
        // DirectionOf has no neutral result and would take 0 as a step that narrows the view.
        if (scroll.value.y != 0)
            Zoom(scroll.value.y);
    });
}

void SimpleZoomCamera::OnEnabled()
{
    _zoomCamera.Enable();
    // Searched for, because a brain that comes later in the scene is not enabled yet.
    if (const Ref<CameraBrain> brain = _vCam ? World::Get().FindComponent<CameraBrain>() : nullptr)
        _cam = brain->OutputCamera();
    _initialOrthographiSize = _cam->OrthographicSize();
    _initialFOV = _cam->FieldOfView();
    // Starts at rest, unless the camera lies outside the limits; it then eases to the nearer one.
    Desire(_initialOrthographiSize, _initialFOV);
}

void SimpleZoomCamera::OnUpdate()
{
    if (_cam->IsOrthographic())
        EaseSize();
    else
        EaseFieldOfView();
}

void SimpleZoomCamera::Desire(float size, float fieldOfView)
{
    _desiredOrthographicSize = Clamp(size, _minOrthoGraphicSize, _maxOrthoGraphicSize);
    _desiredFov = Clamp(fieldOfView, _minPerspectiveFov, _maxPerspectiveFov);
}

void SimpleZoomCamera::EaseSize()
{
    // Each frame covers a share of what is left: from 5 to 7 at speed 1, a frame of 0.1 s gives
    // 5.2.
    const auto size = ZoomSteps::Toward(_cam->OrthographicSize(), _desiredOrthographicSize, _orthoZoomLerpSpeed);
    if (size && _vCam)
        _vCam->Lens().orthographicSize = *size;
    else if (size)
        _cam->SetOrthographicSize(*size);
}

void SimpleZoomCamera::EaseFieldOfView()
{
    const auto degrees = ZoomSteps::Toward(_cam->FieldOfView(), _desiredFov, _fovZoomLerpSpeed);
    // The angle is read from the camera, but a virtual camera takes the result in its lens.
    if (degrees && _vCam)
        _vCam->Lens().fieldOfView = *degrees;
    else if (degrees)
        _cam->SetFieldOfView(*degrees);
}
