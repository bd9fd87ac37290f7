/*
 * Runs two things side by side: presses that push the turtle's physics body, and an endless
 * routine that moves the masks between their hiding, preview and show places. OnCreated must have
 * set up the input action before it is enabled, and OnStarted records the start position before
 * the first Restart. _tween and _cycle hold what is under way, so that Restart can end both and
 * begin anew.
 */
#include "minigames/turtlerace/turtle_move.h"

#include "core/foundation/bl_random.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "minigames/minigame_input.h"

using namespace engine;
using Brackenloft::Core::BLRandom::RangeMinMax;

void TurtleMove::Describe(Type<TurtleMove>& type)
{
    using Self = TurtleMove;
    type.Field("minMaxHidingDuration", &Self::minMaxHidingDuration)
        .Field("minMaxPreviewDuration", &Self::minMaxPreviewDuration)
        .Field("minMaxLookingDuration", &Self::minMaxLookingDuration)
        .Field("turtleSpeed", &Self::turtleSpeed)
        .Field("velocityTolerance", &Self::velocityTolerance)
        .Field("masksWarningTimeDuration", &Self::masksWarningTimeDuration)
        .Field("turtleMovementTapAccelerationWindow", &Self::turtleMovementTapAccelerationWindow)
        .Field("masks", &Self::masks)
        .Field("OnRestart", &Self::OnRestart)
        .Field("_turtle", &Self::_turtle)
        .Field("_masks", &Self::_masks)
        .Field("_previewPos", &Self::_previewPos)
        .Field("_showPos", &Self::_showPos)
        .Field("_hidePos", &Self::_hidePos)
        .Field("_moveToPreviewDuration", &Self::_moveToPreviewDuration)
        .Field("_moveToShowDuration", &Self::_moveToShowDuration)
        .Field("_moveToHideBeforeShowDuration", &Self::_moveToHideBeforeShowDuration)
        .Field("_moveToHideDuration", &Self::_moveToHideDuration)
        .Field("_moveToPreviewEase", &Self::_moveToPreviewEase)
        .Field("_moveToShowEase", &Self::_moveToShowEase)
        .Field("_moveToHideEase", &Self::_moveToHideEase)
        .Operation("Restart", &Self::Restart)
        .Operation("CheckState", &Self::CheckState)
        .Operation("Win", &Self::Win);
}

void TurtleMove::OnCreated()
{
    // The action belongs to the map, so the map is kept as a member for as long as the action is
    // used.
    move = turtleActionMap.emplace().gameplay().pointerDown();
    move->performed.Add(*this, &TurtleMove::MoveTurtle);
    _turtleAnimator = _turtle->GetComponent<Animator>();
    _turtleRb = _turtle->GetComponent<Rigidbody2D>();
}

void TurtleMove::OnStarted()
{
    turtleStartPosition = _turtle->Position();
    Restart();
}

void TurtleMove::Restart()
{
    _turtle->SetPosition(turtleStartPosition);
    // Without this the turtle would carry its old speed away from the start.
    _turtleRb->SetVelocity(Vec2(0));
    // Both must end: a tween left running would go on pulling the masks against the new cycle.
    _tween.Kill();
    _cycle.Stop();
    _cycle = StartRoutine(HidingCycle());
}

void TurtleMove::MoveTurtle(const InputContext& /*context*/)
{
    // Presses while a popup is in front are ignored. Otherwise each adds its force, so quick
    // presses build up speed.
    if (!IsBehindPopup())
        _turtleRb->AddForce({-turtleSpeed, 0});
}

Routine TurtleMove::HidingCycle()
{
    // Every cycle starts with the masks in full view, so its first move is to hide.
    _masks->SetPosition(_showPos->Position());
    while (true) {
        _tween = MoveMasks(*_hidePos, _moveToHideDuration, _moveToHideEase);
        co_await _tween.Completion();
        // With the default ranges the three waits of a round add up to 5 to 10 seconds, besides
        // the moves.
        co_await Seconds(RangeMinMax(minMaxHidingDuration));

        _tween = MoveMasks(*_previewPos, _moveToPreviewDuration, _moveToPreviewEase);
        co_await _tween.Completion();
        co_await Seconds(RangeMinMax(minMaxPreviewDuration));

        _tween = DuckAndShowMasks();
        co_await _tween.Completion();
        co_await Seconds(RangeMinMax(minMaxLookingDuration));
    }
}

Tween TurtleMove::MoveMasks(const SceneObject& place, float seconds, Ease ease) const
{
    return Tweens::Move(*_masks, place.Position(), seconds).SetEase(ease);
}

Tween TurtleMove::DuckAndShowMasks() const
{
    // One sequence makes the duck and the rise a single tween, so the cycle awaits both and one
    // Kill stops both. The two share the show ease.
    return TweenSequence(*this)
        .Append(MoveMasks(*_hidePos, _moveToHideBeforeShowDuration, _moveToShowEase))
        .Append(MoveMasks(*_showPos, _moveToShowDuration, _moveToShowEase));
}

void TurtleMove::CheckState()
{
    // The direction does not matter: with a tolerance of 0.2, a speed of -0.3 counts as walking
    // and 0.2 does not.
    if (IsWalking())
        _wasSeenMoving = true;
}

void TurtleMove::Win()
{
    Log::Info("you won little turtle!");
}
