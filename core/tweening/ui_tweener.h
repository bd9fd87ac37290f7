#pragma once

#include "core/tweening/tween_player.h"
#include "core/tweening/tweener_animation_data.h"

namespace Brackenloft::Core {

/// Plays a list of tweens on an interface element, from wherever it is; the reverse play goes back there.
/// Each play stops the one before.
class UITweener : public TweenPlayer {
public:
    static void Describe(engine::Type<UITweener>& type);

    void Play() override;
    void ReversePlay() override;

    void OnValidate() override;

private:
    void BuildTweens() override;
    void SwapDirection() override;
    void CaptureStarts();
    void CaptureStart(UITweenerAnimationData& data) const;

    std::vector<UITweenerAnimationData> _animations;
};

} // namespace Brackenloft::Core
