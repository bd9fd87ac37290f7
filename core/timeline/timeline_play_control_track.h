#pragma once

#include "core/timeline/timeline_controller.h"
#include "engine/animation/timeline.h"

/// Pauses the timeline player of the track's object on entering the clip, and whenever time jumps back within it.
class TimelinePlayControlBehaviour : public engine::ClipBehaviour {
public:
    void PrepareData() override;
    void ProcessFrame(const engine::ClipFrame& frame) override;

    engine::Ref<TimelineController> TimeLineController;
    /// Seconds into the clip at which it pauses.
    double clipStart = 0;
    double clipEnd = 0;
};

/// A pause, and the controller that is to hold it.
class TimelinePlayControlAsset : public engine::TimelineClip {
public:
    static void Describe(engine::Type<TimelinePlayControlAsset>& type);

    std::unique_ptr<engine::ClipBehaviour> CreatePlayable(const engine::ReadContext& context) const override;

private:
    engine::DataNode _controllerName;
};

/// A timeline track of pauses.
class TimelinePlayControlTrack : public engine::TrackOf<TimelinePlayControlAsset> {};
