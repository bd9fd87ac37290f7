/*
 * Puts the avatar at the start of a level, cuts to the start camera, and plays an entrance if one
 * is authored. The entrance runs as a routine that takes control away, waits for the animation,
 * and hands control back.
 */
#include "game/world/level/player_start.h"

#include "game/world/avatar/player_controller.h"
#include "game/world/cameras/local_camera_manager.h"

using namespace engine;
using namespace Vesk2;

void PlayerStart::Describe(Type<PlayerStart>& type)
{
    type.Base<Marker>()
        .Field("_introCutscenePlayerController", &PlayerStart::_introCutscenePlayerController)
        .Field("_playerControllerAfterCutscene", &PlayerStart::_playerControllerAfterCutscene)
        .Field("_cameraOnStart", &PlayerStart::_cameraOnStart);
}

void PlayerStart::PlacePlayerAt()
{
    const Ref<Player> player = PlayerController::instance()->GetPlayer();
    if (player)
        player->Teleport(Position(), true);
    // Done even when there is no player, so that the view is right in either case.
    if (_cameraOnStart)
        LocalCameraManager::instance()->SwitchToCamera(*_cameraOnStart, BlendStyle::Cut);
    if (!player)
        return;
    player->UpdateSortingMap(Surroundings().GetComponentInChildren<SortingMap>());
    if (_introCutscenePlayerController != PlayerControllerTypeEnum::Normal)
        StartRoutine(PlayIntro());
}

void PlayerStart::OnCreated()
{
    // An authored camera wins; the search only fills an empty field.
    if (!_cameraOnStart)
        _cameraOnStart = Surroundings().GetComponentInChildren<VirtualCamera>();
    Marker::OnCreated();
}

SceneObject& PlayerStart::Surroundings() const
{
    return Owner().Parent() ? *Owner().Parent() : Owner();
}

Routine PlayerStart::PlayIntro()
{
    const Ref<PlayerController> controller = PlayerController::instance();
    controller->Teleport(Position(), true);
    controller->SwitchToPlayerType(_introCutscenePlayerController);
    controller->SetCanControl(false);
    // Holds the state that follows the intro, not the intro's own, for as long as the intro lasts.
    controller->HoldResumePoint({Position(), _playerControllerAfterCutscene});

    // Asked for after the switch, so that the length is that of the intro's controller.
    co_await Seconds(controller->ActiveAnimationLength());

    controller->ReleaseResumePoint();
    controller->SwitchToPlayerType(_playerControllerAfterCutscene);
    controller->SetCanControl(true);
}
