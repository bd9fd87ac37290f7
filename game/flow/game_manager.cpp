/*
 * Carries the game manager through its life: it describes the class to authored data, prepares the
 * cursor, camera and debug dummy, and then reacts to frames and loaded scenes. OnUpdate polls the
 * keys and shows or hides the overhead UI, while OnSceneLoaded decides how play begins in the
 * scene that came in. The two share _isLoading, which OnSceneLoaded uses up and OnUpdate clears
 * once no load is running. Scene notices arrive only between OnEnabled and OnDisabled.
 */
#include "game/flow/game_manager.h"

#include "engine/input/polling.h"
#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "engine/story/story.h"
#include "engine/window/screen.h"
#include "game/flow/level_load_manager.h"
#include "game/frontend/global_game_settings.h"
#include "game/frontend/screen_options.h"
#include "game/input/bl_cursor.h"
#include "game/world/avatar/player.h"
#include "game/world/cameras/pinch_zoom_virtual_camera.h"
#include "game/world/level/hole.h"

using namespace engine;

namespace Vesk2 {
namespace {

// D has to go down in this very frame while Ctrl, Shift and either Alt are already held. Pressing
// D first and the modifiers afterwards does not count.
bool WasDebugChordPressed()
{
    const bool isAltHeld = Poll::IsHeld(Key::LeftAlt) || Poll::IsHeld(Key::RightAlt);
    return Poll::WasPressed(Key::D) && Poll::IsCtrlHeld() && Poll::IsShiftHeld() && isAltHeld;
}

} // namespace

// The strings are the names that authored data uses, so renaming a member is harmless to it but
// changing a string is not. HaveSaveFile is overloaded, and the cast to SceneQuestion picks the
// version that takes an asset.
void GameManager::Describe(Type<GameManager>& type)
{
    using SceneQuestion = bool (GameManager::*)(const AssetRef<SceneEnumSO>&) const;
    OverheadButtons::DescribeOn(type);
    DescribeDebugging(type);
    type.Base<SceneSingleton>()
        .Field("_levels", &GameManager::_levels)
        .Field("_savingIndicator", &GameManager::_savingIndicator)
        .Field("_savingIndicatorShowDurationAfterSavingDone", &GameManager::_savingIndicatorShowDurationAfterSavingDone)
        .Field("_cursor", &GameManager::_cursor)
        .Field("_cursorCamLocalOffset", &GameManager::_cursorCamLocalOffset)
        .Field("_questUITemplate", &GameManager::_questUITemplate)
        .Field("PickupAnimSpecs", &GameManager::PickupAnimSpecs)
        .Field("pinchZoomCamera", &GameManager::pinchZoomCamera)
        .Field("MaxNavMeshSampleDistance", &GameManager::MaxNavMeshSampleDistance)
        .Field("UseSortingMapForSpeed", &GameManager::UseSortingMapForSpeed)
        .Field("DefaultPlayerSpeed", &GameManager::DefaultPlayerSpeed)
        .Field("LinearSpeedAddition", &GameManager::LinearSpeedAddition)
        .Field("LinearSpeedRico", &GameManager::LinearSpeedRico)
        .Operation("StartNewGame_UE", &GameManager::StartNewGame_UE)
        .Operation("ContinueGame_UE", &GameManager::ContinueGame_UE)
        .Operation("RestartGame", &GameManager::RestartGame)
        .Operation("GoToLevelFromGallery_UE", &GameManager::GoToLevelFromGallery_UE)
        .Operation("GoToLevel_UE", &GameManager::GoToLevel_UE)
        .Operation("GoToScene_UE", &GameManager::GoToScene_UE)
        .Operation("GoToNextLevel", &GameManager::GoToNextLevel)
        .Operation("HaveSaveFile", static_cast<SceneQuestion>(&GameManager::HaveSaveFile))
        .Operation("ShowCreditsAtEndOfGame", &GameManager::ShowCreditsAtEndOfGame)
        .Operation("ShowAbout", &GameManager::ShowAbout)
        .Operation("OnExitToMenu", &GameManager::OnExitToMenu)
        .Operation("RequestExit", &GameManager::RequestExit)
        .Operation("ToggleHandCursor_UE", &GameManager::ToggleHandCursor_UE)
        .Operation("OnHandCursorEnabledChanged", &GameManager::OnHandCursorEnabledChanged)
        .Operation("ParentCursorToLevelCamera", &GameManager::ParentCursorToLevelCamera)
        .Operation("SetPlayerCanControl", &GameManager::SetPlayerCanControl)
        .Operation("SetMiniGameCompleted", &GameManager::SetMiniGameCompleted)
        .Operation("UnloadMiniGame", &GameManager::UnloadMiniGame)
        .Operation("ClearMinigameData", &GameManager::ClearMinigameData);
}

bool GameManager::AllowGameplayInput() const
{
    const GameState state = Story::State();
    // These two states block input everywhere, whether or not there is an avatar.
    if (state == GameState::Cutscene || state == GameState::Paused)
        return false;
    // The order matters: the instance is asked for only after it is known to exist. Without a
    // player, or outside a level, nothing more stands in the way of input.
    return Player::InstanceIsNull() || !IsInLevel() || Player::instance()->CanControl();
}

bool GameManager::InCutScene() const
{
    return Story::State() == GameState::Cutscene;
}

void GameManager::OnCreated()
{
    SceneSingleton::OnCreated();
    // An object that the base class has marked for destruction must not touch the cursor or create
    // a second dummy.
    if (_markedForDestroy)
        return;
    // A square window counts as landscape.
    _portraitMode = Screen::Width() < Screen::Height();
    // The cursor has to be found before EnableHandCursor, which switches its object off.
    if (!_cursor)
        _cursor = World::Get().FindComponent<BLCursor>();
    EnableHandCursor(false);
    HideOverheadIcons();
    // No camera is enabled yet, so there is no main one to ask for.
    if (const Ref<SceneObject> eye = World::Get().FindWithTag("MainCamera"))
        _cam = eye->GetComponent<Camera>();
    // The debug camera follows this object in FollowDummy mode. SetPlayFieldDummyPosToMouseWorld
    // moves it.
    _playfieldDummy = World::Get().CreateObject("MousePosPlayfieldDummy", Owner());
    Story::Get();
}

void GameManager::OnEnabled()
{
    // Both subscriptions are removed in OnDisabled. The second one puts the debug camera away
    // before the scene it was showing is gone.
    SceneLoader::Get().sceneLoaded.Add(*this, &GameManager::OnSceneLoaded);
    SceneLoader::Get().sceneUnloading.Add(*this, &GameManager::LeaveDebugCameraMode);
}

void GameManager::OnStarted()
{
    // Applies the choice last made through EnableHandCursor, which may have changed since
    // OnCreated.
    Screen::SetCursorVisible(!_customCursorExists);
    LoadGlobalData();
    ScreenOptions::Restore();
}

void GameManager::OnDisabled()
{
    SceneLoader::Get().sceneLoaded.Remove(*this);
    SceneLoader::Get().sceneUnloading.Remove(*this);
}

void GameManager::OnQuit()
{
    // Without force, the save respects the setting that switches saving off. It comes before the
    // base class handles quitting.
    Guarded(*this, [this] { Save(false); });
    SceneSingleton::OnQuit();
}

bool GameManager::IsInLevel()
{
    return Vesk2ScenesExtensions::IsLevel(World::Get().ActiveSceneName());
}

bool GameManager::IsChangingScene()
{
    return LevelLoadManager::instance()->IsLoading();
}

void GameManager::OnUpdate()
{
    // A load that fails gives no scene-loaded notice, and the next level to come in is not the one being continued.
    if (!IsChangingScene())
        _isLoading = false;
    // Evaluated anew each frame, so the overhead UI disappears as soon as a cutscene or pause
    // begins and returns by itself afterwards.
    if (const Ref<SceneObject> overhead = OverheadUI())
        overhead->SetActive(AllowGameplayInput());
    if (Poll::WasPressed(Key::Escape))
        HandleEscape();
    GlobalGameSettings& settings = GlobalGameSettings::Instance();
    // The chord is handled before the setting is read, so debug keys already work in the frame
    // that switches them on and are dead in the frame that switches them off.
    if (WasDebugChordPressed())
        settings.EnableKeyboardDebug = !settings.EnableKeyboardDebug;
    if (settings.EnableKeyboardDebug) {
        HandleDebugInput();
        HandlePortraitModeCamera();
    }
}

void GameManager::HandleEscape()
{
    if (Vesk2ScenesExtensions::IsMainMenu(World::Get().ActiveSceneName()))
        RequestExit();
    else
        OnExitToMenu();
}

void GameManager::OnSceneLoaded(const std::string& sceneName)
{
    // Reading the flag also clears it, so it holds for this one scene and the next starts without
    // it.
    const bool continuesFromFile = std::exchange(_isLoading, false);
    // True only for the first scene this object is told of, which may have been opened directly
    // instead of through a route of the game manager.
    if (!std::exchange(_hasSeenAScene, true))
        AdoptFirstScene(sceneName);
    CheckLevelManager(sceneName);
    HideOverheadIcons();
    if (pinchZoomCamera)
        pinchZoomCamera->SetEnabled(IsInLevel() ||
                                    sceneName == Vesk2ScenesExtensions::Name(Vesk2Scenes::SpotTheDifference));
    if (Vesk2ScenesExtensions::IsMainMenu(sceneName)) {
        // A minigame that was left for the menu has nothing to come back to.
        ClearMinigameData();
        // The menu has no avatar to place and no holes to show, so the level steps below are
        // skipped.
        return;
    }

    // Inactive holes are included. This runs before the branches below, so whatever restoring does
    // to a hole comes later and stands.
    for (const Ref<Hole>& hole : World::Get().FindComponents<Hole>(Search::IncludeInactive))
        hole->ShowHole();
    // The file takes precedence: a level that is both being continued and the one to return to
    // after a minigame is restored from its file. What matches neither case counts as a first
    // entry, including the minigame scenes, where OnLevelFirstEntry does nothing unless it finds a
    // PlayerStart.
    if (continuesFromFile)
        LoadSceneAfterMiniGameShared();
    else if (sceneName == Vesk2ScenesExtensions::Name(_sceneAfterMiniGameComplete))
        ReturnFromMiniGame();
    else
        OnLevelFirstEntry();
}

} // namespace Vesk2
