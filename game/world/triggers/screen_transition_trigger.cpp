/*
 * Offers a button on contact and, when it is clicked, asks the player to carry out a screen
 * transition. The offer opens only after a short wait, and the click is checked against the game's
 * input state before anything changes. Destination, times, ease and events come from authored
 * fields and are handed over in a single request.
 */
#include "game/world/triggers/screen_transition_trigger.h"

#include "game/audio/sound_ids.h"
#include "game/flow/game_manager.h"
#include "game/world/avatar/player.h"

using namespace engine;

namespace Vesk2 {

void ScreenTransitionTrigger::Describe(Type<ScreenTransitionTrigger>& type)
{
    type.Field("_playerDestination", &ScreenTransitionTrigger::_playerDestination)
        .Field("_transitionTime", &ScreenTransitionTrigger::_transitionTime)
        .Field("_playerTransitionTime", &ScreenTransitionTrigger::_playerTransitionTime)
        .Field("_playerTransitionEase", &ScreenTransitionTrigger::_playerTransitionEase)
        .Field("_transDirection", &ScreenTransitionTrigger::_transDirection)
        .Field("_onTransitionStarted", &ScreenTransitionTrigger::_onTransitionStarted)
        .Field("_onTransitionCompleted", &ScreenTransitionTrigger::_onTransitionCompleted);
}

ScreenTransitionTrigger::ScreenTransitionTrigger() : _button(*this, SoundEventIds::UI_UI_TransitionButton_Appear) {}

void ScreenTransitionTrigger::SetupScreenTransitionButton()
{
    _button.Open([this] { OnTransitionButtonClick(); });
}

void ScreenTransitionTrigger::OnTransitionButtonClick()
{
    // A click while input is barred leaves the button and its listener as they are, so a later
    // click can still start the transition.
    if (!GameManager::instance()->AllowGameplayInput())
        return;
    ShowButton(false);
    // The events are copied, since a cutscene on the way may destroy this trigger.
    Player::instance()->DoScreenTransition({.destination = _playerDestination,
                                            .onStart = [started = _onTransitionStarted] { started.Raise(); },
                                            .onEnd = [completed = _onTransitionCompleted] { completed.Raise(); },
                                            .cameraTime = _transitionTime,
                                            .walkInTime = _playerTransitionTime,
                                            .walkInEase = _playerTransitionEase});
}

void ScreenTransitionTrigger::OnCreated()
{
    // The layer is looked up by name and set at creation, replacing the one the object was
    // authored with.
    Owner().SetLayer(ProjectSettings::Get().Layer("ScreenTransitionTrigger"));
}

void ScreenTransitionTrigger::OnAnyEnter()
{
    // Contact does not open the button directly: SetupScreenTransitionButton runs after two frame
    // ends, and not at all if the offer is cancelled before then.
    _button.Postpone([this] { SetupScreenTransitionButton(); });
}

} // namespace Vesk2
