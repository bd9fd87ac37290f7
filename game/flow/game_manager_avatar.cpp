#include "game/flow/game_manager.h"

#include "engine/camera/camera_brain.h"
#include "engine/storage/save_store.h"
#include "game/flow/save_load_keys.h"
#include "game/world/avatar/player_controller.h"
#include "game/world/level/level_manager.h"
#include "game/world/level/player_start.h"

using namespace engine;
namespace Keys = SaveLoadKeys::General;

namespace Vesk2 {
namespace {

std::string ActiveScreenName()
{
    const Ref<Painting> painting = LevelManager::FindActivePainting();
    return painting ? painting->Owner().Name() : std::string();
}

} // namespace

bool GameManager::PlayerCanControl() const
{
    return PlayerController::instance()->CanControl();
}

void GameManager::SetPlayerCanControl(bool canControl)
{
    PlayerController::instance()->SetCanControl(canControl);
}

void GameManager::OnLevelFirstEntry()
{
    if (const Ref<PlayerStart> start = World::Get().FindComponent<PlayerStart>())
        start->PlacePlayerAt();
}

void GameManager::RememberAvatar()
{
    if (const Ref<PlayerController> controller = World::Get().FindComponent<PlayerController>()) {
        const ResumePoint point = controller->GetResumePoint();
        _lastKnownPlayerPos = point.position;
        _lastKnownPlayerControllerType = point.type;
    }
}

void GameManager::SaveAvatar()
{
    if (_currentMiniGameScene == Vesk2Scenes::Max)
        RememberAvatar();
    SaveStore& store = SaveStore::Get();
    store.Save(Keys::PlayerPos, _lastKnownPlayerPos);
    store.Save(Keys::PlayerControllerType, _lastKnownPlayerControllerType);
    store.Save(Keys::ActiveScreen, ActiveScreenName());
}

void GameManager::RestoreAvatar()
{
    const Ref<PlayerController> controller = World::Get().FindComponent<PlayerController>();
    if (!controller)
        return;
    if (IsPassing(_lastKnownPlayerControllerType))
        _lastKnownPlayerControllerType = PlayerControllerTypeEnum::Normal;
    controller->StartRoutine(PlayerPositionRestoreAfterLoadHack(controller));
    controller->RestorePlayerType(_lastKnownPlayerControllerType);
}

/// The level's first frames settle what stands in the way, and so where the floor is.
Routine GameManager::PlayerPositionRestoreAfterLoadHack(Ref<PlayerController> controller) const
{
    const ResumePoint point{_lastKnownPlayerPos, _lastKnownPlayerControllerType};
    controller->HoldResumePoint(point);
    co_await EndOfFrame();
    co_await EndOfFrame();
    controller->ReleaseResumePoint();
    // The first painting has been entered meanwhile, and may have changed the variant.
    controller->RestorePlayerType(point.type);
    controller->Teleport(point.position, true);
    // A frame later its painting's camera is live, and must not be seen to travel there from the level's start.
    co_await EndOfFrame();
    if (const Ref<CameraBrain> brain = CameraBrain::First())
        brain->Cut();
}

} // namespace Vesk2
