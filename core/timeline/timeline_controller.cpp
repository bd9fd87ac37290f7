/*
 * Rewinds a timeline player, or holds it paused until it is released. PauseTimeLine takes over the
 * player it is given and sets `active`, which ActivateTimeline needs in order to resume.
 */
#include "core/timeline/timeline_controller.h"

#include "engine/scene/type.h"

using namespace engine;

void TimelineController::Describe(Type<TimelineController>& type)
{
    type.Operation("RewindTimeline", &TimelineController::RewindTimeline)
        .Operation("PauseTimeline", &TimelineController::PauseTimeline)
        .Operation("ActivateTimeline", &TimelineController::ActivateTimeline);
}

void TimelineController::RewindTimeline(float timeToRewind)
{
    if (!_timeline)
        _timeline = GetComponent<TimelinePlayer>();
    _timeline->SetTime(_timeline->Time() - timeToRewind);
    _timeline->Evaluate();
}

void TimelineController::PauseTimeLine(TimelinePlayer& timeline, TimelineReactivationType /*reactivation*/)
{
    _timeline = timeline;
    timeline.Pause();
    active = true;
}

void TimelineController::ActivateTimeline()
{
    // The exchange clears the flag before resuming, so a second call resumes nothing.
    if (_timeline && std::exchange(active, false))
        _timeline->Resume();
}
