#pragma once

#include "core/helpers/sprite_swapping.h"
#include "game/world/behaviours/oscillators.h"

/// The pianist, whose head and arms all change pose and sway to one beat.
class PianoLady : public engine::Component {
public:
    static void Describe(engine::Type<PianoLady>& type);

    /// Seconds to a beat. It holds only until the next frame, unless `_newDelta` agrees.
    void SetDelta(float newDelta);

protected:
    void OnStarted() override { SetDelta(_startDelta); }
    void OnUpdate() override;

private:
    using Poses = Brackenloft::Core::RandomSpriteAnimation;

    engine::Ref<Poses> _spritesHead;
    engine::Ref<Poses> _spritesLeftArm;
    engine::Ref<Poses> _spritesRightArm;
    engine::Ref<RotateZBetweenMinMax> _rotZHead;
    engine::Ref<RotateZBetweenMinMax> _rotZLeftArm;
    engine::Ref<RotateZBetweenMinMax> _rotZRightArm;
    float _startDelta = 0;
    float _delta = 0;
    /// For an animation to drive.
    float _newDelta = 0;
};
