/*
 * Refits the view to a width rule when the live virtual camera or its aspect changes. `ForceARFix`
 * picks the route: an orthographic camera gets a new half height, while for a perspective one the
 * distance changes, and that moves every virtual camera found in the world. `_activeVirtualCam`
 * remembers the camera last handled, and comparing it with `LiveCamera` is how a switch is
 * noticed.
 */
#include "core/cameras/force_screen_width_camera_brain.h"

#include "core/cameras/force_screen_width.h"
#include "core/cameras/virtual_camera_helpers.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

using namespace engine;

namespace BL::Core {
namespace {

constexpr float kHalfHeightWithoutCamera = 4.5F;
// Aspects closer together than this count as equal and start no refit.
constexpr float kAspectTolerance = 0.0001F;

bool IsExempt(const VirtualCamera& camera)
{
    return camera.GetComponent<ForceScreenWidthVirtualCam>() || camera.GetComponent<IgnoreForceScreenWidthVirtualCam>();
}

} // namespace

void ForceScreenWidthCameraBrain::Describe(Type<ForceScreenWidthCameraBrain>& type)
{
    using Self = ForceScreenWidthCameraBrain;
    type.Base<WidthFitter>()
        .Field("_onCamChanged", &Self::_onCamChanged)
        .Field("_executeInEditMode", &Self::_executeInEditMode)
        .Operation("ForceARFix", &Self::ForceARFix)
        .Operation("ChangeOrthoGraphicSize", &Self::ChangeOrthoGraphicSize)
        .Operation("ChangePosBasedOnFOV", &Self::ChangePosBasedOnFOV)
        .Operation("SetWidth_UE", &Self::SetWidth_UE)
        .Operation("SetMinHeight_UE", &Self::SetMinHeight_UE);
}

void ForceScreenWidthCameraBrain::SetDistanceToFocusPlaneAllCameras(float distance)
{
    // A distance of 10 becomes (0, 0, -10), read in the parent's space if there is a parent and in
    // the world's otherwise.
    const Vec3 place{0, 0, -distance};
    for (const Ref<VirtualCamera>& camera : World::Get().FindComponents<VirtualCamera>()) {
        if (const Ref<SceneObject> parent = camera->Owner().Parent())
            camera->ForceCameraPosition(parent->TransformPoint(place), parent->Rotation());
        else
            camera->ForceCameraPosition(place, kNoRotation);
    }
}

void ForceScreenWidthCameraBrain::ForceARFix()
{
    // Stored before the exemption test, so that `OnUpdate` does not take an exempt camera for a
    // new one again and again.
    _activeVirtualCam = LiveCamera();
    if (!_activeVirtualCam || IsExempt(*_activeVirtualCam))
        return;

    const bool isPlaying = World::Get().IsPlaying();
    // `OnUpdate` measures aspect changes against this value. Outside play it comes from the real
    // camera on this object.
    AR = isPlaying ? _activeVirtualCam->Aspect() : GetComponent<Camera>()->Aspect();
    if (_activeVirtualCam->IsOrthographic())
        ChangeOrthoGraphicSize();
    else
        ChangePosBasedOnFOV();
    if (isPlaying)
        _onCamChanged.Raise();
}

float ForceScreenWidthCameraBrain::GetHalfHeight()
{
    return _activeVirtualCam ? Fit(_activeVirtualCam->Aspect()) : kHalfHeightWithoutCamera;
}

void ForceScreenWidthCameraBrain::ChangeOrthoGraphicSize()
{
    const float halfHeight = GetHalfHeight();
    _activeVirtualCam = LiveCamera();
    // Outside play the size goes to the real camera and to each virtual camera found; in play,
    // just to the live one.
    if (!World::Get().IsPlaying()) {
        GetComponent<Camera>()->SetOrthographicSize(halfHeight);
        for (const Ref<VirtualCamera>& camera : World::Get().FindComponents<VirtualCamera>())
            camera->Lens().orthographicSize = halfHeight;
    } else if (_activeVirtualCam) {
        _activeVirtualCam->Lens().orthographicSize = halfHeight;
    }
    _onCamChanged.Raise();
}

void ForceScreenWidthCameraBrain::ChangePosBasedOnFOV()
{
    // The distance is worked out for the live camera alone, then given to all of them.
    SetDistanceToFocusPlaneAllCameras(VirtualCameraHelpers::DistanceToFocusPlaneBasedOnFOV(
        *_activeVirtualCam, Width, checkWidth, MinHeight, checkMinHeight));
}

void ForceScreenWidthCameraBrain::SetWidth_UE(float width)
{
    // Changed first, because the refit reads it.
    Width = width;
    ForceARFix();
}

void ForceScreenWidthCameraBrain::SetMinHeight_UE(float minHeight)
{
    MinHeight = minHeight;
    ForceARFix();
}

void ForceScreenWidthCameraBrain::OnStarted()
{
    // No real aspect is 0, so if the comparison below finds no new camera, the next update still
    // refits the remembered one.
    AR = 0;
    if (LiveCamera() != _activeVirtualCam)
        ForceARFix();
}

void ForceScreenWidthCameraBrain::OnUpdate()
{
    const bool isAuthoring = _executeInEditMode && !World::Get().IsPlaying();
    const bool hasNewAspect = _activeVirtualCam && std::abs(_activeVirtualCam->Aspect() - AR) > kAspectTolerance;
    if (isAuthoring || hasNewAspect || LiveCamera() != _activeVirtualCam)
        ForceARFix();
}

Ref<VirtualCamera> ForceScreenWidthCameraBrain::LiveCamera()
{
    // Looked up on first use, because `OnEnabled` already leads here. The object has to carry a
    // brain.
    if (!_brain)
        _brain = GetComponent<CameraBrain>();
    return _brain->ActivePlainCamera();
}

} // namespace BL::Core
