#pragma once

#include "engine/base/event.h"
#include "engine/tween/tween.h"

namespace engine {

/// What a tween changes.
struct TweenMotion {
    /// Runs when the delay is over, to take the starting value. Answers the distance to go.
    std::function<float()> begin;
    /// Shows the value at that progress, which eases and loops can carry beyond 0..1.
    std::function<void(float progress)> apply;
};

/// A tween's clock and settings, behind its handle.
struct RunningTween {
    struct Member {
        float start = 0;
        std::shared_ptr<RunningTween> tween;
    };

    /// Moves to that many seconds after the tween was started, its delay included.
    void Seek(double time);
    void Kill();
    /// With the delay and all loops.
    float TotalSeconds() const;

    Ref<const Object> target;
    TweenMotion motion;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Unset;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isSpeedBased = false;
    /// A sequence's tweens.
    std::vector<Member> members;
    float lastAppendedStart = 0;

    Event<> updated;
    Event<> completed;
    Event<> killed;

    double elapsed = 0;
    bool hasBegun = false;
    bool hasEnded = false;
    bool isInSequence = false;

private:
    void Begin();
    float ProgressAt(double played, bool isOver) const;
    void End(bool hasCompleted);
};

} // namespace engine
