/*
 * Swings objects to and fro with tweens. Routines choose a duration and a target, start a tween,
 * wait for as long as it lasts and begin again. Targets are measured from a stored resting pose
 * and not from the current one, so the swings do not drift away over time. The fan stands apart
 * from the common base: it has two independent routines whose tweens write angles to fields, and
 * its update joins them into one rotation.
 */
#include "game/world/behaviours/oscillators.h"

#include "core/foundation/bl_random.h"
#include "engine/tween/tweens.h"

using namespace engine;
using namespace Brackenloft::Core;

namespace {

// Works on a copy, so the resting pose that is passed in stays as it is. The axis's number serves
// as the index into the vector, hence the check for undeclared values first. For (0, 0, 30), Z and
// -10 the result is (0, 0, 20).
template <class Axis>
Vec3 AddedAlong(Vec3 vector, Axis axis, float amount)
{
    if (!IsDeclared(axis))
        throw ArgumentOutOfRange("_axis", axis);
    vector[static_cast<int>(axis)] += amount;
    return vector;
}

} // namespace

void Oscillator::OnEnabled()
{
    // Disabling stops the routine but not its tween, so a swing left over from before could still
    // be moving the object against the new one.
    _tween.Kill();
    StartRoutine(Oscillate());
}

// Both measures take the same end when both use limits. Seconds of 0.7 to 1.5 and amounts of -10
// to 10 give 1.5 and 10 first, then 0.7 and -10. Which end comes next is remembered while the
// component is disabled.
Oscillator::Swing Oscillator::NextSwing(Range seconds, Range amount)
{
    const auto draw = [this](Range range) {
        if (range.usesLimits)
            return doMin ? range.minMax.x : range.minMax.y;
        return BLRandom::RangeMinMax(range.minMax);
    };
    const Swing swing{draw(seconds), draw(amount)};
    // Switched only after both draws, or the amount would come from the other end than the
    // seconds.
    if (seconds.usesLimits || amount.usesLimits)
        doMin = !doMin;
    return swing;
}

void RotateZBetweenMinMax::Describe(Type<RotateZBetweenMinMax>& type)
{
    using Self = RotateZBetweenMinMax;
    type.Field("_minMaxLocalRotation", &Self::_minMaxLocalRotation)
        .Field("_useLimitsMinMaxDuration", &Self::_useLimitsMinMaxDuration)
        .Field("_useLimitsMinMaxRotation", &Self::_useLimitsMinMaxRotation)
        .Field("_minMaxDurationToRotateBetweenMinMaxRotation", &Self::_minMaxDurationToRotateBetweenMinMaxRotation)
        .Field("_minMaxDurationBetweenRotations", &Self::_minMaxDurationBetweenRotations)
        .Field("_ease", &Self::_ease)
        .Field("_axis", &Self::_axis)
        .Field("OnRotationStarted", &Self::OnRotationStarted)
        .Field("OnRotationFinished", &Self::OnRotationFinished)
        .Operation("SetDeltaTimeMinMax", &Self::SetDeltaTimeMinMax);
}

Routine RotateZBetweenMinMax::Oscillate()
{
    while (true) {
        // The range is read afresh for each swing, so SetDeltaTimeMinMax takes effect from the
        // next one on.
        const Swing swing =
            NextSwing({DeltaTimeMinMax(), _useLimitsMinMaxDuration}, {_minMaxLocalRotation, _useLimitsMinMaxRotation});
        const float pause = BLRandom::RangeMinMax(_minMaxDurationBetweenRotations);
        OnRotationStarted.Raise();
        _tween = Tweens::LocalRotate(Owner(), AddedAlong(_startRot, _axis, swing.amount), swing.seconds)
                     .SetEase(_ease)
                     .OnComplete(*this, [this] { OnRotationFinished.Raise(); });
        // The pause follows the swing, so OnRotationFinished comes before it and OnRotationStarted
        // after it.
        co_await Seconds(swing.seconds + pause);
    }
}

void PosXBetweenMinMax::Describe(Type<PosXBetweenMinMax>& type)
{
    using Self = PosXBetweenMinMax;
    type.Field("_minMaxLocalXOffset", &Self::_minMaxLocalXOffset)
        .Field("_useLimitsMinMaxDuration", &Self::_useLimitsMinMaxDuration)
        .Field("_useLimitsMinMaxPos", &Self::_useLimitsMinMaxPos)
        .Field("_minMaxDurationToMoveBetweenMinMaxRotation", &Self::_minMaxDurationToMoveBetweenMinMaxRotation)
        .Field("_ease", &Self::_ease)
        .Field("_delay", &Self::_delay)
        .Field("_axis", &Self::_axis);
}

Routine PosXBetweenMinMax::Oscillate()
{
    // Taken before the delay, so a move made by something else during the wait does not shift the
    // middle of the swing.
    _startPos = Owner().LocalPosition();
    co_await Seconds(_delay);
    while (true) {
        const Swing swing = NextSwing({_minMaxDurationToMoveBetweenMinMaxRotation, _useLimitsMinMaxDuration},
                                      {_minMaxLocalXOffset, _useLimitsMinMaxPos});
        _tween = Tweens::LocalMove(Owner(), AddedAlong(_startPos, _axis, swing.amount), swing.seconds).SetEase(_ease);
        co_await Seconds(swing.seconds);
    }
}

void StillLife_Fan::Describe(Type<StillLife_Fan>& type)
{
    using Self = StillLife_Fan;
    type.Field("_minMaxLocalYRotation", &Self::_minMaxLocalYRotation)
        .Field("_minMaxDurationToRotateBetweenMinMaxRotation", &Self::_minMaxDurationToRotateBetweenMinMaxRotation)
        .Field("_ease", &Self::_ease)
        .Field("_minMaxWaveDuration", &Self::_minMaxWaveDuration)
        .Field("_minMaxWaveRotation", &Self::_minMaxWaveRotation);
}

// Starts from the pose that the fan has now, which after an interruption need not be its resting
// pose.
void StillLife_Fan::OnEnabled()
{
    // The first update comes before the tweens' first step.
    _xRot = SignedAngles().x;
    _yRot = SignedAngles().y;
    StartRoutine(Wave());
    StartRoutine(Turn());
}

// Unlike the other oscillators, the fan stops in mid-swing: its angles reach the object only
// through OnUpdate.
void StillLife_Fan::OnDisabled()
{
    StopAllRoutines();
    Tweens::KillAll(*this);
}

/// In -180..180, so that a fan that leans a little backward does not go the long way round.
Vec2 StillLife_Fan::SignedAngles() const
{
    // A reading of 350 degrees becomes -10, so a tween to 5 covers 15 degrees and not 345.
    const Vec3 angles = Owner().LocalEulerAngles();
    return {SignedDegrees(angles.x), SignedDegrees(angles.y)};
}

// Goes to the two ends in turn, the upper first. With a resting angle of 5 and a range of -20 to
// 20, the targets are 25, then -15, and so on.
Routine StillLife_Fan::Wave()
{
    while (true) {
        const float seconds = BLRandom::RangeMinMax(_minMaxWaveDuration);
        const float target = _startRot.x + (doMin ? _minMaxWaveRotation.x : _minMaxWaveRotation.y);
        doMin = !doMin;
        Tweens::Value(*this, SignedAngles().x, target, seconds, [this](float angle) { _xRot = angle; }).SetEase(_ease);
        co_await Seconds(seconds);
    }
}

// Draws a random target each time, so two turns in a row may go the same way. Its durations are
// independent of the wave's.
Routine StillLife_Fan::Turn()
{
    while (true) {
        const float seconds = BLRandom::RangeMinMax(_minMaxDurationToRotateBetweenMinMaxRotation);
        const float target = _startRot.y + BLRandom::RangeMinMax(_minMaxLocalYRotation);
        Tweens::Value(*this, SignedAngles().y, target, seconds, [this](float angle) { _yRot = angle; }).SetEase(_ease);
        co_await Seconds(seconds);
    }
}
