/*
 * Spreads one beat length over three pose animations and three sways. The start value is applied
 * first; after that, each update compares the current value with _newDelta and applies the latter
 * when they differ, so a start value of 0.5 with _newDelta at 0 gives way to 0 on the first
 * update.
 */
#include "minigames/piano/piano_lady.h"

#include "engine/scene/type.h"

using namespace engine;

void PianoLady::Describe(Type<PianoLady>& type)
{
    type.Field("_spritesHead", &PianoLady::_spritesHead)
        .Field("_spritesLeftArm", &PianoLady::_spritesLeftArm)
        .Field("_spritesRightArm", &PianoLady::_spritesRightArm)
        .Field("_rotZHead", &PianoLady::_rotZHead)
        .Field("_rotZLeftArm", &PianoLady::_rotZLeftArm)
        .Field("_rotZRightArm", &PianoLady::_rotZRightArm)
        .Field("_startDelta", &PianoLady::_startDelta)
        .Field("_delta", &PianoLady::_delta)
        .Field("_newDelta", &PianoLady::_newDelta)
        .Operation("SetDelta", &PianoLady::SetDelta);
}

void PianoLady::OnUpdate()
{
    constexpr float kTolerance = 0.0001F;
    if (std::abs(_newDelta - _delta) > kTolerance)
        SetDelta(_newDelta);
}

void PianoLady::SetDelta(float newDelta)
{
    _delta = newDelta;
    // Minimum and maximum are the same number, which leaves no range between them.
    for (const Ref<Poses>& poses : {_spritesHead, _spritesLeftArm, _spritesRightArm})
        poses->DeltaTimeMinMax = Vec2(newDelta);
    for (const Ref<RotateZBetweenMinMax>& sway : {_rotZHead, _rotZLeftArm, _rotZRightArm})
        sway->SetDeltaTimeMinMax(Vec2(newDelta));
}
