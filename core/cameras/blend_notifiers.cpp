/*
 * Turns the state of camera blends into events. One notifier sleeps until its virtual camera goes
 * live, then polls the brain until the blend is over; the other watches a brain all the time and
 * raises events shared by everybody.
 */
#include "core/cameras/blend_notifiers.h"

#include "engine/base/per_run.h"
#include "engine/scene/type.h"

using namespace engine;

namespace BL::Core::VirtualCameras {
namespace {

struct BlendEvents {
    Event<> started;
    Event<> finished;
};

} // namespace

void CamBlendFinishedNotifier::Describe(Type<CamBlendFinishedNotifier>& type)
{
    type.Field("OnBlendFinished", &CamBlendFinishedNotifier::OnBlendFinished)
        .Operation("ConnectToVcam", &CamBlendFinishedNotifier::ConnectToVcam);
}

void CamBlendFinishedNotifier::ConnectToVcam(bool connect)
{
    if (!_vcamBase)
        return;
    // Removing first keeps a second connect from subscribing twice, which would call the handler
    // twice.
    _vcamBase->onCameraLive.Remove(*this);
    if (connect)
        _vcamBase->onCameraLive.Add(*this, &CamBlendFinishedNotifier::OnCameraLive);
}

void CamBlendFinishedNotifier::OnCameraLive(VirtualCameraBase& /*incoming*/, Ref<VirtualCameraBase> /*outgoing*/)
{
    SetEnabled(true);
}

void CamBlendFinishedNotifier::OnStarted()
{
    _vcamBase = GetComponent<VirtualCameraBase>();
    ConnectToVcam(true);
    // Polling starts only once OnCameraLive enables it again.
    SetEnabled(false);
}

void CamBlendFinishedNotifier::OnUpdate()
{
    const Ref<CameraBrain> brain = _vcamBase->Brain();
    if (brain && brain->IsBlending())
        return;
    // The view may have gone on to another camera meanwhile; then nothing is raised, but the wait
    // still ends.
    if (brain && brain->IsLive(*_vcamBase))
        OnBlendFinished.Raise(*_vcamBase);
    SetEnabled(false);
}

Event<>& GlobalCamBlendNotifier::onCameraBlendStarted()
{
    return PerRun<BlendEvents>().started;
}

Event<>& GlobalCamBlendNotifier::onCameraBlendFinished()
{
    return PerRun<BlendEvents>().finished;
}

void GlobalCamBlendNotifier::OnCreated()
{
    _brain = GetComponent<CameraBrain>();
}

void GlobalCamBlendNotifier::OnUpdate()
{
    const bool isBlending = _brain->IsBlending();
    // Raises only on a change: for frames of no, yes, yes, no it tells of a start in the second
    // and a finish in the fourth.
    if (std::exchange(_wasBlendingLastFrame, isBlending) != isBlending)
        (isBlending ? onCameraBlendStarted() : onCameraBlendFinished()).Raise();
}

} // namespace BL::Core::VirtualCameras
