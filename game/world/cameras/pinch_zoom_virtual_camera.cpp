/*
 * Drives the live orthographic camera from pinches and held buttons. Input changes the target
 * `zoom`, while the lens trails it through `_currentZoom` and the camera's place trails through
 * `_remainingTranslation`. A late update refreshes the limits, moves the camera the whole way that
 * the zoom asks, and notes that movement; `Ease` then puts the camera back where it began plus the
 * share that damping lets through. Components that also move the camera are switched off during a
 * pinch and back on afterwards.
 */
#include "game/world/cameras/pinch_zoom_virtual_camera.h"

#include "core/cameras/damping.h"
#include "core/cameras/force_screen_width.h"
#include "core/cameras/force_screen_width_camera_brain.h"
#include "engine/camera/camera_body.h"
#include "engine/input/gamepad.h"
#include "engine/input/polling.h"
#include "game/input/input_device_changed_listener.h"
#include "game/world/cameras/axis_freezers.h"

using namespace engine;
using namespace BL::Core;

namespace {

constexpr float kZoomTolerance = 0.0001F;

// A gamepad has no fingers to average, so its pointer serves as the centre. With an empty result,
// `ZoomBy` changes the size but leaves the camera where it is.
std::optional<Vec2> ZoomCentre(FingerList fingers)
{
    if (InputDeviceChangedListener::instance()->LastUsedDevice().As<Gamepad>())
        return Poll::PointerPosition();
    return Gesture::ScreenCenter(fingers);
}

} // namespace

void PinchZoomVirtualCamera::Describe(Type<PinchZoomVirtualCamera>& type)
{
    using Self = PinchZoomVirtualCamera;
    type.Field("Use", &Self::Use)
        .Field("_camera", &Self::_camera)
        .Field("zoom", &Self::zoom)
        .Field("damping", &Self::damping)
        .Field("clamp", &Self::clamp)
        .Field("clampMin", &Self::clampMin)
        .Field("clampMax", &Self::clampMax)
        .Field("relative", &Self::relative)
        .Field("ignoreZ", &Self::ignoreZ)
        .Field("ScreenDepth", &Self::ScreenDepth)
        .Field("_brain", &Self::_brain)
        .Field("_maxZoomFactor", &Self::_maxZoomFactor)
        .Operation("UpdateMinMaxClamp", &Self::UpdateMinMaxClamp)
        .Operation("ContinuouslyZoom", &Self::ContinuouslyZoom)
        .Operation("MultiplyZoom", &Self::MultiplyZoom)
        .Operation("IncrementZoom", &Self::IncrementZoom)
        .Operation("AddFinger", &Self::AddFinger)
        .Operation("RemoveFinger", &Self::RemoveFinger)
        .Operation("RemoveAllFingers", &Self::RemoveAllFingers);
}

bool PinchZoomVirtualCamera::IsZooming() const
{
    // Fully out means a target equal to `clampMax`; the tolerance keeps rounding from counting as
    // a zoom.
    return std::abs(zoom - clampMax) > kZoomTolerance;
}

void PinchZoomVirtualCamera::SetZoom(float current)
{
    if (!_brain)
        Log::Error("{} needs a camera brain.", Path());
    else if (const Ref<VirtualCamera> camera = LiveCamera())
        (camera->IsOrthographic() ? camera->Lens().orthographicSize : camera->Lens().fieldOfView) = current;
    else
        Log::Error("Failed to find camera. Either tag your cameras MainCamera, or set one in this component.");
}

void PinchZoomVirtualCamera::ForceCamPos(Vec3 newLocalPos)
{
    if (!_camera)
        return;
    // Forcing a position takes world coordinates, so a local one is converted first. Without a
    // parent the two are the same, and the rotation is reset.
    if (const Ref<SceneObject> parent = _camera->Owner().Parent())
        _camera->ForceCameraPosition(parent->TransformPoint(newLocalPos), _camera->Owner().Rotation());
    else
        _camera->ForceCameraPosition(newLocalPos, kNoRotation);
}

void PinchZoomVirtualCamera::UpdateMinMaxClamp()
{
    if (!_camera)
        _camera = LiveCamera();
    if (!_camera)
        return;
    // The camera's own rule wins over the brain's. With neither, the authored limits stand.
    const auto ownRule = _camera->GetComponent<ForceScreenWidthVirtualCam>();
    const auto brainRule = _brain ? _brain->GetComponent<ForceScreenWidthCameraBrain>() : nullptr;
    if (!ownRule && !brainRule)
        return;
    if (!_camera->IsOrthographic()) {
        Log::Error("TODOOOOOOOOO!!");
        return;
    }
    clampMax = ownRule ? ownRule->GetHalfHeight() : brainRule->GetHalfHeight();
    // A half height of 10 and a factor of 2 give limits of 5 and 10.
    clampMin = clampMax / _maxZoomFactor;
}

float PinchZoomVirtualCamera::TryClamp(float z) const
{
    return clamp ? engine::Clamp(z, clampMin, clampMax) : z;
}

void PinchZoomVirtualCamera::ContinuouslyZoom(float direction)
{
    // The sign picks the limit and the size sets the pace. Without `abs`, an inward direction
    // would be a negative damping, which means arriving at once.
    zoom = Lerp(zoom, direction > 0 ? clampMax : clampMin, DampingFactor(std::abs(direction)));
}

void PinchZoomVirtualCamera::MultiplyZoom(float scale)
{
    zoom = TryClamp(zoom * scale);
}

void PinchZoomVirtualCamera::IncrementZoom(float delta)
{
    // Using the reciprocal makes opposite steps cancel: 0.25 multiplies by 1.25 and -0.25 by 0.8,
    // and 1.25 * 0.8 is 1. The factor also stays above 0 for large negative deltas.
    const float step = 1 + std::abs(delta);
    MultiplyZoom(delta >= 0 ? step : 1 / step);
}

void PinchZoomVirtualCamera::OnCreated()
{
    Use.UpdateRequiredSelectable(Owner());
    // An authored brain comes first, then one on this object, then one found in the world. With
    // none there is no live camera to drive, so the component turns itself off.
    if (!_brain)
        _brain = GetComponent<CameraBrain>();
    if (!_brain)
        _brain = World::Get().FindComponent<CameraBrain>();
    if (!_brain)
        SetEnabled(false);
}

void PinchZoomVirtualCamera::OnEnabled()
{
    _actions.gameplay().zoomButton().Enable();
}

void PinchZoomVirtualCamera::OnDisabled()
{
    _actions.gameplay().zoomButton().Disable();
}

void PinchZoomVirtualCamera::OnUpdate()
{
    const Ref<VirtualCamera> previous = std::exchange(_camera, LiveCamera());
    if (_camera != previous || !World::Get().IsPlaying())
        UpdateMinMaxClamp();
}

void PinchZoomVirtualCamera::OnLateUpdate()
{
    _camera = LiveCamera();
    if (!_camera || !_camera->IsOrthographic())
        return;
    // Zooms move only the live camera, so one that has just gone live stands at rest.
    if (_rest.camera != _camera)
        _rest = {_camera, _camera->Owner().LocalPosition().z};
    // The window may have changed shape, and this step is about to overwrite what the fitter made of that.
    UpdateMinMaxClamp();
    // The limits may just have changed, so an old target has to be brought back between them.
    zoom = TryClamp(zoom);

    // Read before a zoom moves the camera, as `Ease` steps from this place.
    const Vec3 before = _camera->Owner().LocalPosition();
    const FingerList fingers = Use.Fingers();
    const float ratio = RequestedRatio(fingers);
    const bool isPinching = ratio != 1;
    // Fingers that rest without pinching give a ratio of 1 and match neither branch, so the target
    // holds and the movement still owed goes on easing.
    if (isPinching) {
        ZoomBy(ratio, fingers);
        // Added up, because part of an earlier pinch may still be owed.
        _remainingTranslation += _camera->Owner().LocalPosition() - before;
    } else if (fingers.empty()) {
        ZoomBackOut();
        // Replaced rather than added to: the difference is already the whole way from here to
        // rest. With followers nothing has moved, so it becomes zero and they take over.
        _remainingTranslation = _camera->Owner().LocalPosition() - before;
    }
    if (ignoreZ)
        _remainingTranslation.z = 0;
    Ease(before, isPinching);
}

float PinchZoomVirtualCamera::RequestedRatio(FingerList fingers)
{
    const bool isHeld = Poll::IsHeld(MouseButton::Right) || _actions.gameplay().zoomButton().IsPressed();
    // A held button asks for a size of 0, which `TryClamp` raises to `clampMin` when `clamp` is
    // on, so the target goes straight to the closest view.
    return isHeld ? 0 : Gesture::PinchRatio(fingers);
}

void PinchZoomVirtualCamera::ZoomBy(float ratio, FingerList fingers)
{
    const float old = zoom;
    MultiplyZoom(ratio);
    // The check on `old` guards the division below.
    const std::optional<Vec2> centre = relative && old != 0 ? ZoomCentre(fingers) : std::nullopt;
    if (!centre)
        return;
    const SceneObject& object = _camera->Owner();
    const Vec3 fixedPoint = ScreenDepth.Convert(*centre, Owner());
    // Scaling the distance to the fixed point by the same ratio as the view keeps that point still
    // on screen. Going from 10 to 5 with the point at x = 4 and the camera at 0 moves the camera
    // to 2. Since `zoom` is already clamped, a pinch at the limit does not slide the view. Zooming
    // out needs a ratio above 1, hence the unclamped blend.
    _camera->ForceCameraPosition(LerpUnclamped(fixedPoint, object.Position(), zoom / old),
                                 object.Parent() ? object.Rotation() : kNoRotation);
}

void PinchZoomVirtualCamera::ZoomBackOut()
{
    zoom = clampMax;
    if (!EnableFollowers(true))
        ForceCamPos({0, 0, _rest.depth});
}

void PinchZoomVirtualCamera::Ease(Vec3 before, bool isPinching)
{
    const float share = DampingFactor(damping);
    _currentZoom = Lerp(_currentZoom, zoom, share);
    SetZoom(_currentZoom);

    // With 8 units owed and a share of 0.25, this frame moves 2 and leaves 6. A share of 1 moves
    // everything at once.
    const Vec3 step = _remainingTranslation * share;
    _remainingTranslation -= step;
    const bool hasFollowers = EnableFollowers(!isPinching);
    // Once a pinch ends, followers place the camera themselves, and forcing it here would override
    // them.
    if (isPinching || !hasFollowers)
        ForceCamPos(before + step);
}

bool PinchZoomVirtualCamera::EnableFollowers(bool enabled)
{
    // Reports whether a follower exists, not whether its state changed, so callers can use the
    // answer on repeated calls.
    bool hasAny = false;
    const auto enable = [&](Component& follower) {
        follower.SetEnabled(enabled);
        hasAny = true;
    };
    _camera->Owner().ForEachComponent<CameraBody>(enable);
    _camera->Owner().ForEachComponent<VirtualCameraPositionAxisFreezer>(enable);
    return hasAny;
}
