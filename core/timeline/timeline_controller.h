#pragma once

#include "engine/animation/timeline_player.h"
#include "engine/scene/scene_object.h"

enum class TimelineReactivationType { TapToContinue, Manual };

/// Holds a timeline paused, at the request of a pause clip, until something lets it go on.
class TimelineController : public engine::Component {
public:
    static void Describe(engine::Type<TimelineController>& type);

    void RewindTimeline(float timeToRewind);
    /// A plain pause, which `ActivateTimeline` does not end.
    void PauseTimeline() { _timeline->Pause(); }
    /// Both kinds of reactivation wait for `ActivateTimeline`.
    void PauseTimeLine(engine::TimelinePlayer& timeline, TimelineReactivationType reactivation);
    void ActivateTimeline();

    /// True while it holds the timeline paused.
    bool active = false;

protected:
    void OnCreated() override { _timeline = GetComponent<engine::TimelinePlayer>(); }

private:
    engine::Ref<engine::TimelinePlayer> _timeline;
};
