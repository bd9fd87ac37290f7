/*
 * Turns pinch ratios into a zoom and a shift of the view. Each ratio that `PinchDetection` raises
 * moves `desiredZoom`, and `currentZoom` and the translation still owed then ease after it by the
 * same damping share. Scroll and button input end in `Zoom`, which touches only the reported
 * direction and ratio. With a brain on the object, size and position go to its active plain
 * virtual camera; without one, to the camera and its object.
 */
#include "core/cameras/continuous_ortho_zoom_camera.h"

#include "core/cameras/damping.h"
#include "core/cameras/pinch_detection.h"
#include "core/cameras/zoom_steps.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"

using namespace engine;

namespace {

constexpr float kLargestWheelRatio = 2;

} // namespace

void ContinuousOrthoZoomCamera::Describe(Type<ContinuousOrthoZoomCamera>& type)
{
    using Self = ContinuousOrthoZoomCamera;
    type.Field("_zoomCameraVector2", &Self::_zoomCameraVector2)
        .Field("_zoomCameraCompositeButton", &Self::_zoomCameraCompositeButton)
        .Field("_zoomSpeed", &Self::_zoomSpeed)
        .Field("_clamp", &Self::_clamp)
        .Field("_minOrthoGraphicSize", &Self::_minOrthoGraphicSize)
        .Field("_maxOrthoGraphicSize", &Self::_maxOrthoGraphicSize)
        .Field("_maxOrthoIsStartValue", &Self::_maxOrthoIsStartValue)
        .Field("_invertScroll", &Self::_invertScroll)
        .Field("_followCursor", &Self::_followCursor)
        .Field("_screenDepthHelper", &Self::_screenDepthHelper)
        .Field("ignoreZ", &Self::ignoreZ)
        .Field("damping", &Self::damping)
        .Operation("Zoom", &Self::Zoom)
        .Operation("ResetZoom", &Self::ResetZoom)
        .Operation("OnVirtualCamFinishBlend", &Self::OnVirtualCamFinishBlend);
}

void ContinuousOrthoZoomCamera::Zoom(float scrollY)
{
    _zoomIn = ZoomSteps::DirectionOf(scrollY, _invertScroll) > 0;
    // Scaling by the present size keeps a step in proportion to the view: at speed 1, size 5 and a
    // frame of 0.02 s, a scroll of 1 adds 0.1 to the ratio.
    const float step = (_invertScroll ? -scrollY : scrollY) * _zoomSpeed * _cam->OrthographicSize() * Time::Delta();
    _pinchRatio = Clamp(_pinchRatio + step, 0.0F, kLargestWheelRatio);
}

void ContinuousOrthoZoomCamera::OnVirtualCamFinishBlend()
{
    _restingView = {Owner().Position(), Vec3(_cam->Aspect(), 1, 0) * _cam->OrthographicSize()};
}

void ContinuousOrthoZoomCamera::OnCreated()
{
    _cam = GetComponent<Camera>();
    _brain = GetComponent<CameraBrain>();
    // Reads `_cam`, so it has to follow the lookup.
    OnVirtualCamFinishBlend();
    _initialOrthographiSize = _cam->OrthographicSize();
    _zoomCameraVector2.performed.Add(*this, [this](const InputContext& scroll) {
        if (scroll.value.y == 0)
            return;
        Log::Info("Scroll:{}", scroll.value.y);
        Zoom(scroll.value.y);
    });
}

void ContinuousOrthoZoomCamera::OnEnabled()
{
    _zoomCameraVector2.Enable();
    _zoomCameraCompositeButton.Enable();
    PinchDetection::OnPinch().Add(*this, &ContinuousOrthoZoomCamera::OnPinch);
}

void ContinuousOrthoZoomCamera::OnStarted()
{
    if (_maxOrthoIsStartValue)
        _maxOrthoGraphicSize = _cam->OrthographicSize();
    // Equal values leave no easing pending before the first pinch.
    desiredZoom = currentZoom = _maxOrthoGraphicSize;
}

void ContinuousOrthoZoomCamera::OnUpdate()
{
    if (const float value = _zoomCameraCompositeButton.ReadFloat(); value != 0) {
        Log::Info("Scroll composite:{}", value);
        Zoom(value);
    }
}

void ContinuousOrthoZoomCamera::OnDisabled()
{
    _zoomCameraVector2.Disable();
    _zoomCameraCompositeButton.Disable();
    PinchDetection::OnPinch().Remove(*this);
}

void ContinuousOrthoZoomCamera::OnPinch(float ratio)
{
    // Replaces whatever `Zoom` has accumulated; the 1 raised at the end of a pinch brings it back
    // to neutral.
    _pinchRatio = ratio;
    const Vec3 before = Owner().LocalPosition();
    // Limited before the ratio is applied, so that the scale below compares two permitted sizes:
    // at a maximum of 9, a ratio of 1.2 gives 9 / 9 = 1 and no shift.
    desiredZoom = Limited(desiredZoom);
    if (PinchDetection::IsPinching(ratio)) {
        const float old = std::exchange(desiredZoom, Limited(desiredZoom * ratio));
        if (_followCursor && old != 0)
            ZoomAboutFingers(desiredZoom / old, before);
    }

    // The default damping of -1 makes this 1, so zoom and position arrive within this call.
    const float share = BL::Core::DampingFactor(damping);
    currentZoom = Lerp(currentZoom, desiredZoom, share);
    ApplyZoom();

    const Vec3 next = Lerp(remainingTranslation, Vec3(0), share);
    // Pays out one share of the translation still owed: with (4, 0, 0) left and a share of 0.25, 3
    // stays owed and the view moves by 1.
    const Vec3 position = before + std::exchange(remainingTranslation, next) - next;
    if (_brain)
        ForceVirtualCamera(position);
    else
        Owner().SetLocalPosition(position);
}

float ContinuousOrthoZoomCamera::Limited(float zoom) const
{
    return _clamp ? Clamp(zoom, _minOrthoGraphicSize, _maxOrthoGraphicSize) : zoom;
}

void ContinuousOrthoZoomCamera::ZoomAboutFingers(float scale, Vec3 before)
{
    Vec2 centre{};
    if (!PinchDetection::TryGetScreenCenter(PinchDetection::fingers(), centre))
        return;
    // Holds the point under the fingers still on an orthographic view: fingers at x = 4, a camera
    // at 0 and a scale of 0.5 give 2. Zooming out has a scale above 1 and must overshoot, hence
    // the unclamped form: 1.5 gives -2.
    const Vec3 target = LerpUnclamped(_screenDepthHelper.Convert(centre, Owner()), Owner().Position(), scale);
    if (_brain)
        ForceVirtualCamera(target);
    else
        Owner().SetPosition(target);
    // Without a brain the object has just jumped to the target. The jump is recorded as owed, and
    // `OnPinch` then places the object at `before` plus one share of it.
    remainingTranslation += Owner().LocalPosition() - before;
    if (ignoreZ)
        remainingTranslation.z = 0;
}

void ContinuousOrthoZoomCamera::ApplyZoom()
{
    if (_brain) {
        // With no such camera the size goes unwritten, but `currentZoom` has advanced and is used
        // by the next pinch that finds one.
        if (const Ref<VirtualCamera> camera = _brain->ActivePlainCamera())
            camera->Lens().orthographicSize = currentZoom;
    } else if (_cam->IsOrthographic()) {
        _cam->SetOrthographicSize(currentZoom);
    } else {
        _cam->SetFieldOfView(currentZoom);
    }
}

void ContinuousOrthoZoomCamera::ForceVirtualCamera(Vec3 position)
{
    if (const Ref<VirtualCamera> camera = _brain->ActivePlainCamera())
        camera->ForceCameraPosition(position, kNoRotation);
}
