/*
 * Components that make painted figures seem to look at something. Pupils and sprites follow their
 * targets on each update, while the crowd control only hands its target and direction down to the
 * sprites below it when told to. The random flipper needs no target and runs as a routine while
 * enabled.
 */
#include "game/world/behaviours/gazes.h"

#include "core/foundation/bl_random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

using namespace engine;
using namespace Brackenloft::Core;

void Pupil::Describe(Type<Pupil>& type)
{
    type.Field("CenterEye", &Pupil::CenterEye)
        .Field("Target", &Pupil::Target)
        .Field("factor", &Pupil::factor)
        .Field("limit", &Pupil::limit);
}

// With the default factor 0.25 and limit 0.08, a target 0.2 away moves the pupil by 0.05, while
// one 4 away would move it by 1 and is cut to 0.08.
void Pupil::OnUpdate()
{
    if (!Target)
        return;
    const Vec3 center = CenterEye->Position();
    const Vec3 offset = factor * (Target->Position() - center);
    Owner().SetPosition(center + (glm::length(offset) > limit ? NormalizedOrZero(offset) * limit : offset));
}

void SpriteLookAtTarget1D::Describe(Type<SpriteLookAtTarget1D>& type)
{
    type.Field("_target", &SpriteLookAtTarget1D::_target)
        .Field("_defaultLookRight", &SpriteLookAtTarget1D::_defaultLookRight)
        .Field("LookAway", &SpriteLookAtTarget1D::LookAway)
        .Operation("SetTarget", &SpriteLookAtTarget1D::SetTarget);
}

void SpriteLookAtTarget1D::OnUpdate()
{
    if (!_target)
        return;
    // LookAway inverts the answer. A target at the very same x counts as being on the left.
    const bool facesRight = (_target->Position().x > Owner().Position().x) != LookAway;
    // Flips only when the wanted side differs from the drawn one: a drawing that faces left is
    // flipped to look right.
    GetComponent<SpriteRenderer>()->SetFlipX(facesRight != _defaultLookRight);
}

void TavrelCrowdControl::Describe(Type<TavrelCrowdControl>& type)
{
    type.Field("_targetForCrowd", &TavrelCrowdControl::_targetForCrowd)
        .Field("_lookAway", &TavrelCrowdControl::_lookAway)
        .Operation("SetTargetLookAt", &TavrelCrowdControl::SetTargetLookAt)
        .Operation("SetTargetLookAway", &TavrelCrowdControl::SetTargetLookAway);
}

// Reaches the figures that are active at this moment. One that is activated later keeps its own
// target until the next call.
void TavrelCrowdControl::DirectCrowd(Ref<SceneObject> target, bool lookAway)
{
    _targetForCrowd = target;
    _lookAway = lookAway;
    Owner().ForEachComponentInChildren<SpriteLookAtTarget1D>(Search::ActiveOnly, [this](SpriteLookAtTarget1D& figure) {
        figure.SetTarget(_targetForCrowd);
        figure.LookAway = _lookAway;
    });
}

void RandomFlipSpriteX::Describe(Type<RandomFlipSpriteX>& type)
{
    type.Field("_minMaxDurationBetweenFlips", &RandomFlipSpriteX::_minMaxDurationBetweenFlips);
}

Routine RandomFlipSpriteX::KeepFlipping()
{
    const Ref<SpriteRenderer> sprite = GetComponent<SpriteRenderer>();
    // Flips at once on enabling, then after each random wait; OnDisabled is what ends the loop.
    while (true) {
        sprite->SetFlipX(!sprite->FlipX());
        co_await Seconds(BLRandom::RangeMinMax(_minMaxDurationBetweenFlips));
    }
}
