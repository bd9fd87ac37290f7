/*
 * Runs the end of a level from contact to completion. A contact postpones the offer, a click on
 * the opened button starts ExitSequence, and that routine tells the game manager once the exit
 * animation's time has passed. Contact ending first withdraws the offer.
 */
#include "game/world/triggers/complete_level_trigger.h"

#include "game/audio/sound_ids.h"
#include "game/flow/game_manager.h"
#include "game/world/avatar/player_controller.h"

using namespace engine;

namespace Vesk2 {
namespace {

bool FacesLeft(const Marker& marker)
{
    constexpr float kRightAngle = 90;
    // Both 135 and -135 degrees count as left; exactly 90 does not.
    return std::abs(SignedDegrees(marker.ForwardAngle())) > kRightAngle;
}

} // namespace

void CompleteLevelTrigger::Describe(Type<CompleteLevelTrigger>& type)
{
    type.Field("_playerExitAnimStartPos", &CompleteLevelTrigger::_playerExitAnimStartPos);
}

CompleteLevelTrigger::CompleteLevelTrigger() : _button(*this, SoundEventIds::UI_UI_TransitionButton_Appear) {}

void CompleteLevelTrigger::SetupScreenTransitionButton()
{
    _button.Open([this] { OnTransitionButtonClick(); });
}

void CompleteLevelTrigger::OnTransitionButtonClick()
{
    ShowButton(false);
    StartRoutine(ExitSequence());
}

void CompleteLevelTrigger::OnAnyEnter()
{
    _button.Postpone([this] { SetupScreenTransitionButton(); });
}

Routine CompleteLevelTrigger::ExitSequence()
{
    const Marker& start = *_playerExitAnimStartPos;
    PlayerController& controller = *PlayerController::instance();
    controller.SwitchToPlayerPortalIn();
    controller.SetCanControl(false);
    controller.Teleport(start.Position(), true);
    // The flip comes after the switch, so it mirrors the graphics active now. It negates the
    // present x scale instead of setting a fixed one.
    if (FacesLeft(start)) {
        SceneObject& graphics = *controller.GetActivePlayerGFX();
        graphics.SetLocalScale(graphics.LocalScale() * Vec3(-1, 1, 1));
    }

    co_await Seconds(controller.ActiveAnimationLength());
    GameManager::instance()->OnLevelComplete();
}

} // namespace Vesk2
