#pragma once

#include "engine/animation/pose.h"
#include "engine/animation/timeline_player.h"

/// Shows a clip, a timeline or both at a time of its own, which a time controller moves back and forth.
class TimeControlled : public engine::Component {
public:
    static void Describe(engine::Type<TimeControlled>& type);

    /// Advances by one frame.
    virtual void TimeUpdate();
    /// Shows the present time without advancing it.
    void UpdateAnimation();

    engine::Vec2 Velocity{0};
    engine::AssetRef<engine::AnimationClip> CurrentAnimation;
    float animationTime = 0;

private:
    void LoopWithin(double length);
    void ShowClip();
    void ShowTimeline();

    engine::Ref<engine::TimelinePlayer> _director;
    bool _loopAnimation = false;
    std::optional<engine::Pose> _pose;
};

/// A time-controlled object that also slides along x.
class TimeMover : public TimeControlled {
public:
    static void Describe(engine::Type<TimeMover>& type);

    void TimeUpdate() override;

private:
    float _speed = 0;
};
