#pragma once

#include "engine/base/math.h"
#include "engine/scene/asset.h"
#include "engine/tween/tween.h"

namespace Brackenloft::Core {

enum class AnimationTypes { Move, LocalMove, Scale, Fade };
enum class UIAnimationTypes { WorldMove, LocalMove, Scale, Fade, AnchorMove };

/// The settings of one tween of a scene object.
struct TweenerAnimationData {
    static void Describe(engine::Type<TweenerAnimationData>& type);

    AnimationTypes animationType = AnimationTypes::Move;
    engine::Ease easeType = engine::Ease::Linear;
    float duration = 1;
    /// The duration is in units a second. The tween players do not read this.
    bool useDurationAsSpeed = false;
    float delay = 0;
    bool loop = false;
    engine::LoopType loopType = engine::LoopType::Restart;
    int nrOfLoops = 0;
    /// A fade first sets the alpha to `from.x`.
    bool useFrom = false;
    /// A fade takes x as the alpha.
    engine::Vec3 from{0};
    engine::Vec3 to{0};
};

/// The settings of one tween of an interface element.
struct UITweenerAnimationData {
    static void Describe(engine::Type<UITweenerAnimationData>& type);

    UIAnimationTypes animationType = UIAnimationTypes::WorldMove;
    engine::Ease easeType = engine::Ease::Linear;
    float duration = 1;
    float delay = 0;
    /// Without end.
    bool loop = false;
    engine::LoopType loopType = engine::LoopType::Restart;
    /// Keeps the authored `from`, instead of starting from where the element is.
    bool overrideFrom = false;
    engine::Vec3 from{0};
    engine::Vec3 to{0};
    engine::Vec2 anchorMinFrom{0.5F};
    engine::Vec2 anchorMinTo{0.5F};
    engine::Vec2 anchorMaxFrom{0.5F};
    engine::Vec2 anchorMaxTo{0.5F};
};

} // namespace Brackenloft::Core
