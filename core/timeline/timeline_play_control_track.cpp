/*
 * Turns a pause clip into a call on a timeline controller. CreatePlayable reads the controller
 * into the behaviour, and ProcessFrame hands it the bound object's player once the pause falls
 * due.
 */
#include "core/timeline/timeline_play_control_track.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

using namespace engine;

void TimelinePlayControlAsset::Describe(Type<TimelinePlayControlAsset>& type)
{
    type.Base<TimelineClip>().Field("TimeLineController", &TimelinePlayControlAsset::_controllerName);
}

std::unique_ptr<ClipBehaviour> TimelinePlayControlAsset::CreatePlayable(const ReadContext& context) const
{
    auto behaviour = std::make_unique<TimelinePlayControlBehaviour>();
    behaviour->clipEnd = Duration();
    if (_controllerName.IsNull())
        Log::Error("{}: a pause clip needs a TimeLineController", context.self->Path());
    else
        ReportMistakes(_controllerName, [&] { ReadValue(behaviour->TimeLineController, _controllerName, context); });
    return behaviour;
}

void TimelinePlayControlBehaviour::PrepareData()
{
    Log::Info("Prepare Data");
}

void TimelinePlayControlBehaviour::ProcessFrame(const ClipFrame& frame)
{
    // With `clipStart` 0, a step from 0 to 0.02 is due and one from 0.02 to 0.04 is not; a jump
    // back from 0.5 to 0.3 is due again.
    const bool isDue = frame.time > clipStart && (frame.previousTime > frame.time || frame.previousTime <= clipStart);
    if (!isDue || !frame.bound || !TimeLineController || !World::Get().IsPlaying())
        return;
    if (const Ref<TimelinePlayer> player = frame.bound->GetComponent<TimelinePlayer>())
        TimeLineController->PauseTimeLine(*player, TimelineReactivationType::TapToContinue);
}
