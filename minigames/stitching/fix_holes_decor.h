#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

/// Two crossed braces, which are lifted off the canvas before the stitching and laid back on it afterwards.
class FixHolesDecor : public engine::Component {
public:
    static void Describe(engine::Type<FixHolesDecor>& type);

    engine::Routine PlayIntroAnimation();
    engine::Routine PlayOutroAnimation_Routine();

private:
    /// `side` is 1 for away to the right and -1 for the left.
    engine::TweenSequence LiftOff(engine::SceneObject& cross, float side) const;

    engine::Ref<engine::SceneObject> _crossTop;
    engine::Ref<engine::SceneObject> _crossBottom;
    float _delayBottomTop = 1;
    float _shakeDuration = 0.3F;
    float _moveOutDuration = 1;
};
