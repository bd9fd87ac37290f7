/*
 * Follows the avatar from painting to painting and brings the sorting map, hints and camera along.
 * OnCreated sorts the paintings and takes the first active one from the player start; after that
 * OnEnterScreen_UE sets it. OnStarted binds the overhead action and starts the sound, which waits
 * for its banks in a routine. The debug keys walk the same sorted list.
 */
#include "game/world/level/level_manager.h"

#include "engine/audio/audio.h"
#include "engine/input/polling.h"
#include "engine/ui/button.h"
#include "game/audio/audio_manager.h"
#include "game/flow/game_manager.h"
#include "game/frontend/global_game_settings.h"
#include "game/world/avatar/player_controller.h"
#include "game/world/cameras/local_camera_manager.h"
#include "game/world/level/hole.h"
#include "game/world/level/player_start.h"

using namespace engine;

namespace Vesk2 {

void LevelManager::Describe(Type<LevelManager>& type)
{
    type.Base<SceneSingleton>()
        .Field("_questsContainer", &LevelManager::_questsContainer)
        .Field("levelSoundData", &LevelManager::levelSoundData)
        .Field("_autoTransitionTime", &LevelManager::_autoTransitionTime)
        .Field("_autoTransitionBlendStyle", &LevelManager::_autoTransitionBlendStyle)
        .Operation("OnEnterScreen_UE", &LevelManager::OnEnterScreen_UE)
        .Operation("OnExitScreen_EU", &LevelManager::OnExitScreen_EU)
        .Operation("DebugTransitionToNextScreen_UE", &LevelManager::DebugTransitionToNextScreen_UE)
        .Operation("DebugTransitionToPreviousScreen_UE", &LevelManager::DebugTransitionToPreviousScreen_UE);
}

// A screen without a Painting empties the active painting, but still updates the sorting map and
// hints. The camera and the debug index then stay as they were.
void LevelManager::OnEnterScreen_UE(SceneObject& screen)
{
    Log::Info("Entered Screen {}", screen.Name());
    _activePainting = screen.GetComponent<Painting>();
    if (_activePainting) {
        _activePainting->OnEnterScreen();
        _currentPaintingDebugIndex = IndexOfActivePainting();
    }
    PlayerController::instance()->GetPlayer()->UpdateSortingMap(screen.GetComponentInChildren<SortingMap>());
    RefreshHints();

    if (const auto camera = _activePainting ? screen.GetComponentInChildren<VirtualCamera>() : nullptr)
        LocalCameraManager::instance()->SwitchToCamera(*camera, _autoTransitionBlendStyle, _autoTransitionTime);
}

void LevelManager::OnExitScreen_EU(SceneObject& screen)
{
    // The active painting is not cleared here. If the avatar enters the next screen before leaving
    // this one, the new painting therefore stays active.
    if (const Ref<Painting> painting = screen.GetComponent<Painting>())
        painting->OnExitScreen();
}

void LevelManager::DoPlayerOverheadActionIfPresent()
{
    if (const Ref<Button> button = GameManager::instance()->OverheadUI()->GetComponentInChildren<Button>())
        SendEvent(button->Owner(), &IPointerClickHandler::OnPointerClick, PointerEvent());
}

void LevelManager::OnCreated()
{
    _paintingScreens = World::Get().FindComponents<Painting>();
    // The debug index is a position in this list, so the sort has to come before
    // IndexOfActivePainting. Paintings with equal indices keep the order in which they were found.
    std::stable_sort(_paintingScreens.begin(), _paintingScreens.end(),
                     [](const Ref<Painting>& a, const Ref<Painting>& b) { return a->sceneIndex < b->sceneIndex; });
    if (const Ref<PlayerStart> start = World::Get().FindComponent<PlayerStart>()) {
        _activePainting = start->Owner().GetComponentInParent<Painting>();
        _currentPaintingDebugIndex = IndexOfActivePainting();
    }
    // OnEnabled, OnDisabled and OnStarted use this action unchecked, so it must be fetched here.
    _executeOverheadAction = _actions.gameplay().overheadAction();
    SwitchOffHiddenObjects();
    SceneSingleton::OnCreated();
}

void LevelManager::OnStarted()
{
    StartRoutine(StartLevelAudio());
    _executeOverheadAction->performed.Add(*this, [](const auto&) { DoPlayerOverheadActionIfPresent(); });
}

void LevelManager::OnUpdate()
{
    if (GlobalGameSettings::Instance().EnableKeyboardDebug)
        ReadDebugKeys();
}

Routine LevelManager::StartLevelAudio()
{
    // Without sound data the routine ends here, and level, music and ambience are left unchanged.
    if (!levelSoundData) {
        Log::Warning("No level sound data set for level {}", World::Get().ActiveSceneName());
        co_return;
    }
    const Ref<AudioManager> audio = AudioManager::instance();
    // The bank is requested first, and the level's events are set only after the wait. The wait
    // covers all banks, not just this one, and gives way to the next frame each time, so the game
    // keeps running.
    audio->LoadNewLevelBank(levelSoundData->levelBank);
    // A bank counts as loaded only once its samples are.
    while (!Audio::Get().Banks().AreAllLoaded())
        co_await NextFrame();

    audio->ChangeLevel(levelSoundData->levelName);
    audio->ChangeLevelParameterName(levelSoundData->parameterName);
    audio->ChangeMusic(levelSoundData->musicEvent);
    audio->ChangeAmbiance(levelSoundData->ambienceEvent);
}

int LevelManager::IndexOfActivePainting() const
{
    const auto found = std::find(_paintingScreens.begin(), _paintingScreens.end(), _activePainting);
    // The -1 also covers an empty active painting. From there, the next debug step leads to the
    // first painting and the previous one to the last.
    return found != _paintingScreens.end() ? static_cast<int>(found - _paintingScreens.begin()) : -1;
}

void LevelManager::ReadDebugKeys()
{
    if (Poll::WasPressed(Key::RightBracket))
        DebugTransitionToNextScreen_UE();
    else if (Poll::WasPressed(Key::LeftBracket))
        DebugTransitionToPreviousScreen_UE();

    if (_activePainting && Poll::WasPressed(Key::Q))
        DebugAdvanceQuests();
    // Inactive holes are included, so those already mended go through FixHole again. No sound is
    // played, as many may be mended at once.
    if (_activePainting && Poll::WasPressed(Key::F))
        for (const Ref<Hole>& hole : _activePainting->Owner().GetComponentsInChildren<Hole>(Search::IncludeInactive))
            hole->FixHole(false);
}

// Moves only the player and its sorting map. The active painting changes when OnEnterScreen_UE is
// called for the new screen.
void LevelManager::DebugTransitionToScreen(int index)
{
    const int count = static_cast<int>(_paintingScreens.size());
    if (count == 0)
        return;
    // Wraps at both ends: with 5 paintings, 5 becomes 0 and -1 becomes 4.
    _currentPaintingDebugIndex = index < 0 ? count - 1 : index >= count ? 0 : index;

    SceneObject& screen = _paintingScreens[_currentPaintingDebugIndex]->Owner();
    const Ref<Marker> marker = screen.GetComponentInChildren<Marker>();
    Player& player = *PlayerController::instance()->GetPlayer();
    // A painting without a Marker below it receives the player at its own root.
    player.Teleport(marker ? marker->Owner() : screen);
    player.UpdateSortingMap(screen.GetComponentInChildren<SortingMap>());
}

} // namespace Vesk2
