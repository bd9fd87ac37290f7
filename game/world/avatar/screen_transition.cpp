/*
 * Carries the avatar from one painting to a marker in another. A request is checked at once and
 * then runs as a routine: control is taken away, the exit cutscene plays, the avatar is moved to
 * just short of the marker, a possible entry cutscene is waited out, and the avatar walks in. The
 * last step runs from a delayed callback and undoes what the routine set up: the disabled agent,
 * the held resume point and the lost control.
 */
#include "game/world/avatar/screen_transition.h"

#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_ids.h"
#include "game/flow/game_manager.h"
#include "game/world/avatar/player_controller.h"
#include "game/world/level/level_manager.h"

using namespace engine;

namespace Vesk2 {
namespace {

// Does nothing without an active painting or an exit cutscene; the wait that follows then ends at
// once.
void StartExitCutscene()
{
    const Ref<Painting> painting = LevelManager::instance()->ActivePainting();
    if (painting && painting->ExitCutscene())
        painting->ExitCutscene()->Play();
}

// Polls once per frame and leaves the avatar visible in either case. With no cutscene running, it
// is hidden and shown again without a frame in between.
Routine HideDuringCutscene()
{
    PlayerController::instance()->Show(false);
    while (GameManager::instance()->InCutScene())
        co_await NextFrame();
    PlayerController::instance()->Show(true);
}

} // namespace

void Player::DoScreenTransition(ScreenTransition transition)
{
    // Found out now, while the player still has control.
    if (!transition.destination)
        throw EmptyReference("the destination of a screen transition");
    StartRoutine(DoScreenTransitionRoutine(std::move(transition)));
}

void Player::DoScreenTransition_UE(Marker& destination)
{
    DoScreenTransition({.destination = destination});
}

Routine Player::DoScreenTransitionRoutine(ScreenTransition transition)
{
    const Ref<PlayerController> controller = PlayerController::instance();
    // Only at its start do the place and the variant surely belong together, so a save on the way goes back there.
    controller->HoldResumePoint(controller->GetResumePoint());
    controller->SetCanControl(false);
    if (transition.before)
        co_await std::move(transition.before);

    StartExitCutscene();
    // The wait below ends as soon as it sees no running cutscene, so the one just started gets the
    // rest of this frame to make itself known.
    co_await EndOfFrame();
    co_await HideDuringCutscene();
    if (transition.onStart)
        transition.onStart();
    AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::UI_UI_FrameTransition);
    // Stays off through the jump and the walk-in, which ignores the navmesh, until
    // EndScreenTransition.
    _agent->SetEnabled(false);
    if (transition.between)
        co_await std::move(transition.between);

    StepBehind(*transition.destination);
    controller->Show(true);
    // The new painting's frame reports the arrival meanwhile, and may start its entry cutscene.
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await HideDuringCutscene();

    MoveToIgnoreNavmesh(transition.destination->Position(), transition.walkInTime, true, transition.walkInEase);
    if (transition.after)
        co_await std::move(transition.after);
    // The delay starts only after the optional last routine, and by default lasts max(0.5, 0.7) =
    // 0.7 seconds. The callback holds its own copy of onEnd because this routine, and its
    // transition, are gone by then.
    Tweens::Delay(*this, std::max(transition.cameraTime, transition.walkInTime),
                  [this, onEnd = transition.onEnd] { EndScreenTransition(onEnd); });
}

// Places the avatar on the marker's left, so that the walk-in leads to the right. With the marker
// at x = 10, facing right along x, and a distance of 2, it starts at x = 8.
void Player::StepBehind(const Marker& destination)
{
    Teleport(destination.Position() - destination.Owner().Right() * destination.TransitionInDistance(), false);
    UpdateSortingMap(destination.Owner().Root().GetComponentInChildren<SortingMap>());
}

void Player::EndScreenTransition(const std::function<void()>& onEnd)
{
    _agent->SetEnabled(true);
    PlayerController::instance()->ReleaseResumePoint();
    PlayerController::instance()->SetCanControl(true);
    // Comes last, so that a callback that takes control away again or starts another passage is
    // not overruled.
    if (onEnd)
        onEnd();
}

} // namespace Vesk2
