#pragma once

#include "core/tweening/tween_player.h"
#include "core/tweening/tweener_animation_data.h"

namespace Brackenloft::Core {

/// Plays one tween, described by its own fields. Unless `useFrom` is set, it starts from where the object is.
class NonUITweenerSimple : public TweenPlayer {
public:
    static void Describe(engine::Type<NonUITweenerSimple>& type);

    AnimationTypes animationType = AnimationTypes::Move;
    engine::Ease easeType = engine::Ease::Linear;
    float duration = 1;
    float delay = 0;
    /// Without end.
    bool loop = false;
    engine::LoopType loopType = engine::LoopType::Restart;
    bool useFrom = false;
    engine::Vec3 from{0};
    engine::Vec3 to{0};

private:
    void BuildTweens() override;
    void SwapDirection() override { std::swap(from, to); }
};

/// Plays a list of tweens together. Those of an earlier forward play go on running.
class NonUITweenerAdvanced : public TweenPlayer {
public:
    static void Describe(engine::Type<NonUITweenerAdvanced>& type);

private:
    void BuildTweens() override;
    void SwapDirection() override;

    std::vector<TweenerAnimationData> _animations;
};

} // namespace Brackenloft::Core
