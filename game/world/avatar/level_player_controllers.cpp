/*
 * Extends the shared player controller with avatar variants that only some levels have. The
 * overrides of SwitchToPlayerType work alike: they show their own graphics for the types they
 * know, then hand the type to the base, which deals with the shared variants, the overhead UI and
 * the record of the current type. UseGraphics calls the virtual DeactivateAllExcept, so a switch
 * to a shared variant also turns off the ones held here.
 */
#include "game/world/avatar/level_player_controllers.h"

#include "game/audio/audio_manager.h"
#include "game/audio/sound_ids.h"

using namespace engine;

namespace Vesk2 {

void PlayerControllerIntro::Describe(Type<PlayerControllerIntro>& type)
{
    type.Base<PlayerController>()
        .Field("_playerBoatRight", &PlayerControllerIntro::_playerBoatRight)
        .Field("_playerBoatLeft", &PlayerControllerIntro::_playerBoatLeft)
        .Field("_playerOutOfGrave", &PlayerControllerIntro::_playerOutOfGrave)
        .Operation("SwitchToPlayerBoatRight", &PlayerControllerIntro::SwitchToPlayerBoatRight)
        .Operation("SwitchToPlayerBoatLeft", &PlayerControllerIntro::SwitchToPlayerBoatLeft)
        .Operation("SwitchToPlayerOutOfGrave", &PlayerControllerIntro::SwitchToPlayerOutOfGrave);
}

void PlayerControllerIntro::SwitchToPlayerType(PlayerControllerTypeEnum playerControllerType)
{
    using enum PlayerControllerTypeEnum;
    if (playerControllerType == OutOfGrave) {
        UseGraphics(*_playerOutOfGrave);
    } else if (playerControllerType == BoatRight || playerControllerType == BoatLeft) {
        UseGraphics(playerControllerType == BoatRight ? *_playerBoatRight : *_playerBoatLeft);
        // The base call below has not yet recorded the new type, so this still reads the one being
        // left. Normal to BoatLeft plays the sound; BoatRight to BoatLeft does not.
        if (CurrentPlayerType() == Normal)
            AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::Animations_Intro_AN_Boat_GetIn);
    }
    // Comes last because the base attaches the overhead UI to whatever graphics are active by
    // then.
    PlayerController::SwitchToPlayerType(playerControllerType);
}

void PlayerControllerIntro::DeactivateAllExcept(const SceneObject& graphics)
{
    // Without these three, going back to Normal would leave a boat visible beside the normal
    // avatar.
    ActivateOnly(graphics, {_playerBoatRight, _playerBoatLeft, _playerOutOfGrave});
    PlayerController::DeactivateAllExcept(graphics);
}

void PlayerControllerCity::Describe(Type<PlayerControllerCity>& type)
{
    type.Base<PlayerController>()
        .Field("_playerClimbing", &PlayerControllerCity::_playerClimbing)
        .Operation("SwitchToPlayerClimbing", &PlayerControllerCity::SwitchToPlayerClimbing);
}

void PlayerControllerCity::SwitchToPlayerType(PlayerControllerTypeEnum playerControllerType)
{
    if (playerControllerType == PlayerControllerTypeEnum::Climbing)
        UseGraphics(*_playerClimbing);
    // For Climbing the base has no graphics to show and keeps those set above.
    PlayerController::SwitchToPlayerType(playerControllerType);
}

void PlayerControllerCity::DeactivateAllExcept(const SceneObject& graphics)
{
    // The base knows nothing of the climbing variant, so it has to be turned off here.
    ActivateOnly(graphics, {_playerClimbing});
    PlayerController::DeactivateAllExcept(graphics);
}

void PlayerControllerOutro::Describe(Type<PlayerControllerOutro>& type)
{
    type.Base<PlayerController>()
        .Field("_playerProfileOnly", &PlayerControllerOutro::_playerProfileOnly)
        .Operation("SwitchToPlayerProfileOnly", &PlayerControllerOutro::SwitchToPlayerProfileOnly);
}

void PlayerControllerOutro::SwitchToPlayerType(PlayerControllerTypeEnum playerControllerType)
{
    if (playerControllerType == PlayerControllerTypeEnum::ProfileOnly)
        UseGraphics(*_playerProfileOnly);
    // Runs for ProfileOnly too, or the current type would never be recorded.
    PlayerController::SwitchToPlayerType(playerControllerType);
}

void PlayerControllerOutro::DeactivateAllExcept(const SceneObject& graphics)
{
    ActivateOnly(graphics, {_playerProfileOnly});
    PlayerController::DeactivateAllExcept(graphics);
}

} // namespace Vesk2
