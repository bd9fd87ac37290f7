#pragma once

#include "engine/tween/tween_animation.h"

/// The painted hand that shows the melody. The game moves it; it knows only where it rests.
class PianoHandAnimation : public engine::Component {
public:
    static void Describe(engine::Type<PianoHandAnimation>& type);

    static void PlayPushAnim(float duration);
    static void PlayReleaseAnim(float duration);
    /// Along an arc about the world's origin.
    void InterpolateMoveToDestination(engine::Vec3 start, engine::Vec3 destination, float t);

    engine::Vec3 DefaultPosition{0};
    engine::Ref<engine::TweenAnimation> Anim;

protected:
    void OnStarted() override { DefaultPosition = Owner().Position(); }
};
