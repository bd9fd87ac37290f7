/*
 * Once a frame, each brain asks the foremost virtual camera for its state and copies that to its
 * own object and camera. A change of camera starts a transition from the last state shown, unless
 * a cut is due or the previous camera is gone. While the transition lasts, the state shown is a
 * mix of the two.
 */
#include "engine/camera/camera_brain.h"

#include "engine/base/per_run.h"
#include "engine/base/time.h"
#include "engine/scene/roster.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

/// A view of no size has no inverse, and every conversion of a screen point would give NaN.
constexpr float kSmallestSize = 1e-3F;

} // namespace

void CameraBrain::Describe(Type<CameraBrain>& type)
{
    type.Field("defaultBlend", &CameraBrain::_defaultBlend);
}

Ref<CameraBrain> CameraBrain::First()
{
    Ref<CameraBrain> first;
    PerRun<Roster<CameraBrain>>().ForEach([&first](CameraBrain& brain) {
        if (!first)
            first = brain;
    });
    return first;
}

void CameraBrain::UpdateAll()
{
    PerRun<Roster<CameraBrain>>().ForEach([](CameraBrain& brain) { Guarded(brain, [&brain] { brain.UpdateView(); }); });
}

void CameraBrain::OnCreated()
{
    // Taken at creation, because Show overwrites the camera's projection with that of the live
    // state.
    _isOrthographicByDefault = OutputCamera()->IsOrthographic();
}

void CameraBrain::OnEnabled()
{
    PerRun<Roster<CameraBrain>>().Add(*this);
}

void CameraBrain::OnDisabled()
{
    // With no camera remembered, the first view after enabling cuts instead of blending from an
    // old one.
    _shownCamera = nullptr;
    _transition.reset();
}

void CameraBrain::UpdateView()
{
    const Ref<VirtualCameraBase> live = ActiveVirtualCamera();
    const Ref<VirtualCameraBase> previous = std::exchange(_shownCamera, live);
    // The request is read first, so it is used up even when there is no previous camera. A
    // destroyed one reads as empty here and also cuts.
    const bool cuts = std::exchange(_isCutDue, false) || !previous;
    if (!live || cuts)
        _transition.reset();
    if (!live)
        return;

    const bool isNew = live != previous;
    if (isNew && !cuts)
        _transition = {_defaultBlend, _shownState};
    // The frame time is withheld on a switch or a cut, since there is no earlier position worth
    // lagging behind.
    const CameraState state = live->UpdateState(isNew || cuts ? std::nullopt : std::optional(Time::Delta()));
    Show(_transition ? AdvanceTransition(state) : state);
    // Raised after Show, so whoever listens finds the new view already in place.
    if (isNew)
        live->onCameraLive.Raise(*live, previous);
}

CameraState CameraBrain::AdvanceTransition(const CameraState& to)
{
    _transition->elapsed += Time::Delta();
    const float weight = _transition->blend.WeightAfter(_transition->elapsed);
    // The start stays frozen while the incoming state is fresh each frame, so the blend ends
    // exactly on a camera that moves.
    if (weight < 1)
        return Mix(_transition->from, to, weight);
    _transition.reset();
    return to;
}

void CameraBrain::Show(const CameraState& state)
{
    _shownState = state;
    if (state.position != Owner().Position())
        Owner().SetPosition(state.position);
    if (state.rotation != Owner().Rotation())
        Owner().SetRotation(state.rotation);

    Camera& camera = *OutputCamera();
    camera.SetOrthographic(state.isOrthographic);
    camera.SetOrthographicSize(std::max(state.orthographicSize, kSmallestSize));
    camera.SetFieldOfView(state.fieldOfView);
}

} // namespace engine
