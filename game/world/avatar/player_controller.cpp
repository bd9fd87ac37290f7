/*
 * Shows one avatar variant at a time and remembers which type is current, so that sounds, the
 * overhead UI and resume points can follow it. A switch activates the graphics, moves the overhead
 * UI to them and only then records the type; until that point the current type still names the
 * variant being left. Derived controllers add variants by overriding SwitchToPlayerType and
 * DeactivateAllExcept and calling the base from both. Movement and control are passed on to
 * Player.
 */
#include "game/world/avatar/player_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_ids.h"
#include "game/flow/game_manager.h"
#include "game/world/avatar/move_nav_mesh_agent_on_click.h"

using namespace engine;

namespace Vesk2 {

void PlayerController::Describe(Type<PlayerController>& type)
{
    type.Base<SceneSingleton>()
        .Field("_player", &PlayerController::_player)
        .Field("_activePlayerGFX", &PlayerController::_activePlayerGFX)
        .Field("_currentPlayerType", &PlayerController::_currentPlayerType)
        .Field("_playerNormal", &PlayerController::_playerNormal)
        .Field("_playerPortalOut", &PlayerController::_playerPortalOut)
        .Field("_playerPortalIn", &PlayerController::_playerPortalIn)
        .Operation("SwitchToPlayerType", &PlayerController::SwitchToPlayerType)
        .Operation("SwitchToPlayerNormal", &PlayerController::SwitchToPlayerNormal)
        .Operation("SwitchToPlayerPortalOut", &PlayerController::SwitchToPlayerPortalOut)
        .Operation("SwitchToPlayerPortalIn", &PlayerController::SwitchToPlayerPortalIn)
        .Operation("Show", &PlayerController::Show)
        .Operation("SetCanControl", &PlayerController::SetCanControl);
}

void PlayerController::SwitchToPlayerType(PlayerControllerTypeEnum playerControllerType)
{
    using enum PlayerControllerTypeEnum;
    // Checked first, so an undeclared value throws before anything here has changed.
    if (!IsDeclared(playerControllerType))
        throw ArgumentOutOfRange("playerControllerType", playerControllerType);

    // A type outside these three keeps the active graphics, which a derived override may have set
    // just before.
    if (playerControllerType == Normal) {
        UseGraphics(*_playerNormal);
        if (_currentPlayerType == BoatRight || _currentPlayerType == BoatLeft)
            AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::Animations_Intro_AN_Boat_GetOut);
    } else if (playerControllerType == PortalOut) {
        UseGraphics(*_playerPortalOut);
    } else if (playerControllerType == PortalIn) {
        UseGraphics(*_playerPortalIn);
    }

    // Needs the new graphics in place, because it looks for the marker below them.
    UpdateOverheadUI();
    // Only a lasting type is remembered on leaving. Going from Climbing to a passing type and on
    // to a second passing one keeps Climbing, which GetResumePoint then returns.
    if (!IsPassing(_currentPlayerType))
        _lastingPlayerType = _currentPlayerType;
    _currentPlayerType = playerControllerType;
}

void PlayerController::RestorePlayerType(PlayerControllerTypeEnum type)
{
    // With the type already current, the switch sees no change from or to a boat and plays no
    // sound. It also makes a lasting type the one to resume in.
    _currentPlayerType = type;
    SwitchToPlayerType(type);
}

float PlayerController::ActiveAnimationLength() const
{
    const Ref<Animator> animator = _activePlayerGFX->GetComponent<Animator>();
    return animator ? animator->CurrentState().length : 0;
}

void PlayerController::UpdateOverheadUI()
{
    const auto dummy = _activePlayerGFX ? _activePlayerGFX->GetComponentInChildren<PlayerOverheadUIDummy>() : nullptr;
    // Variants without a marker leave the overhead UI attached to the previous one.
    if (!dummy)
        return;
    const ConstraintSource source{dummy->Owner(), 1};
    // Replaces the first source of each constraint instead of adding one, so the UI is not pulled
    // between two variants.
    GameManager::instance()->OverheadUI()->ForEachComponent<Constraint>(
        [&source](Constraint& constraint) { constraint.SetSource(0, source); });
}

void PlayerController::Show(bool show)
{
    _activePlayerGFX->SetActive(show);
    GameManager::instance()->OverheadUI()->SetActive(show);
}

bool PlayerController::IsFacingRight() const
{
    const auto walker = _activePlayerGFX ? _activePlayerGFX->GetComponent<MoveNavMeshAgentOnClick>() : nullptr;
    // Graphics without a walker count as facing right.
    return !walker || walker->FacingRight();
}

ResumePoint PlayerController::GetResumePoint() const
{
    if (_heldResumePoint)
        return *_heldResumePoint;
    return {_player->Owner().Position(), IsPassing(_currentPlayerType) ? _lastingPlayerType : _currentPlayerType};
}

void PlayerController::OnCreated()
{
    // An authored player takes precedence; the search only fills an empty reference.
    if (!_player)
        _player = World::Get().FindComponent<Player>();
    UpdateOverheadUI();
}

void PlayerController::DeactivateAllExcept(const SceneObject& graphics)
{
    ActivateOnly(graphics, {_playerNormal, _playerPortalIn, _playerPortalOut});
}

void PlayerController::UseGraphics(SceneObject& graphics)
{
    _activePlayerGFX = graphics;
    // A virtual call, so a derived controller's variants are turned off too.
    DeactivateAllExcept(graphics);
    // Needed for graphics that are in none of the lists, which ActivateOnly would not turn on.
    graphics.SetActive(true);
}

void PlayerController::ActivateOnly(const SceneObject& graphics, std::initializer_list<Ref<SceneObject>> variants)
{
    for (const Ref<SceneObject>& variant : variants)
        if (variant)
            variant->SetActive(variant.Get() == &graphics);
}

} // namespace Vesk2
