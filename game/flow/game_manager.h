#pragma once

#include "core/foundation/scene_singleton.h"
#include "core/tweening/tweener_animation_data.h"
#include "core/ui/popup_service.h"
#include "engine/tween/tween.h"
#include "game/flow/overhead_buttons.h"
#include "game/flow/scene_enum_so.h"
#include "game/quests/quest_records.h"
#include "game/world/avatar/player_controller_type.h"

#include <map>

class BLCursor;
class PinchZoomVirtualCamera;
class Hole;
class HOQuest;
class QuestGiver;

namespace engine {
class Camera;
class ObjectTemplate;
class VirtualCamera;
} // namespace engine

namespace Vesk2 {

class PlayerController;

/// Outlives every scene. It routes between the menu, the levels and the minigames, saves and restores progress, and
/// says whether the player may act. Each group of operations below has a source file of its own.
/// While a scene loads, every request to go somewhere is ignored before it changes anything.
class GameManager : public SceneSingleton<GameManager>, public OverheadButtons {
public:
    static constexpr const char* GLOBAL_SAVE_FILE = "Global.ksv";
    /// What `UnlockedLevelIndex` is until a game is started.
    static constexpr int kNoGameStarted = -1;

    static void Describe(engine::Type<GameManager>& type);

    bool AllowGameplayInput() const;
    bool InCutScene() const;
    static bool IsWorld2D() { return true; }
    bool PlayerCanControl() const;
    void SetPlayerCanControl(bool canControl);
    bool PortraitMode() const { return _portraitMode; }
    int GetCurrentLevelIndex() const { return CurrentLevelIndex; }
    const engine::AssetRef<engine::ObjectTemplate>& QuestUITemplate() const { return _questUITemplate; }

    // Routing

    void StartNewGame_UE();
    void ContinueGame_UE() { Load(false); }
    void RestartGame();
    /// Continues the saved game. `force` overrules the setting that switches loading off.
    void Load(bool force);
    void Load(Vesk2Scenes level, bool force);
    void GoToLevel(int levelIndex);
    void GoToNextLevel() { GoToLevel(CurrentLevelIndex + 1); }
    void GoToLevel_UE(const engine::AssetRef<SceneEnumSO>& level) { GoToLevelInternal(level->Value()); }
    void GoToScene_UE(const engine::AssetRef<SceneEnumSO>& scene) { GoToSceneInternal(scene->Value()); }
    void GoToLevelFromGallery_UE(const engine::AssetRef<SceneEnumSO>& level);
    void OnLevelComplete() { CompleteLevel(ShouldGoToGallery); }
    void ShowCreditsAtEndOfGame() { CompleteLevel(ShouldShowCredits); }
    void ShowAbout();

    // Popups

    void ShowPopup(PopupService::PopupType type, const std::string& message, std::function<void()> firstAction,
                   std::function<void()> secondAction, const std::string& firstText, const std::string& secondText,
                   bool overwrite);
    void ShowPopupDoNothing(const std::string& message, const std::string& buttonText);
    void OnExitToMenu();
    void RequestExit();

    // The hand cursor, which takes the place of the system's

    void EnableHandCursor(bool enabled);
    void ToggleHandCursor_UE();
    void OnHandCursorEnabledChanged(bool enabled) { EnableHandCursor(enabled); }
    void ParentCursorToLevelCamera();

    // Minigames

    /// The stitching puzzle, after which the tear is mended.
    void LoadSpecificOneStrokePuzzle(const Hole& hole, int difficulty);
    /// After a win the quest is completed or, without one, the giver's own minigame.
    void LoadMiniGameFromQuest(Vesk2Scenes miniGame, engine::Ref<HOQuest> quest, const QuestGiver& giver);
    /// Saves the level, remembers the way back to it, and loads the minigame.
    void LoadMiniGameShared(Vesk2Scenes miniGame);
    bool CompletedMiniGame(Vesk2Scenes miniGame) const { return _completedMiniGame.at(miniGame); }
    /// Marks the minigame as won and returns to the level.
    void SetMiniGameCompleted(Vesk2Scenes miniGame);
    /// Returns to the level without a win.
    void UnloadMiniGame() { GoToSceneInternal(_sceneAfterMiniGameComplete); }
    void ClearMinigameData();
    /// The difficulty of the stitching puzzle.
    int CurrentOspNiveau() const { return _currentOSPNiveau; }
    void SetCurrentOspNiveau(int difficulty) { _currentOSPNiveau = difficulty; }

    // Saving

    /// A level's temporary file holds its state from the moment a minigame started.
    static std::string GetSaveFileName(const std::string& sceneName, bool temp);
    bool HaveSaveFile(Vesk2Scenes scene) const;
    bool HaveSaveFile(const engine::AssetRef<SceneEnumSO>& scene) const { return HaveSaveFile(scene->Value()); }
    bool HaveAtLeaseOnSaveFile() const;
    void SaveGlobalData();
    void LoadGlobalData();
    /// Only inside a level. `force` overrules the setting that switches saving off.
    void Save(bool force);
    /// Nothing in a level that came in without its level manager, whose save would lose all that the file holds.
    void SaveLevelFiles(bool temp);
    /// Leaves the file selected, for the savable objects to read from.
    void LoadLevelFiles(bool temp, const std::string& sceneName);
    void StartSavingIndicator();
    void StopSavingIndicator();
    void InitializeMinigameCompletionData() { _completedMiniGame = NoMiniGameCompleted(); }

    /// Root by root. Objects that outlive the scene are not searched.
    template <class T>
    static std::vector<engine::Ref<T>> FindInterfacesOfType(bool includeInactive)
    {
        const auto search = includeInactive ? engine::Search::IncludeInactive : engine::Search::ActiveOnly;
        std::vector<engine::Ref<T>> matches;
        for (const engine::Ref<engine::SceneObject>& root : engine::World::Get().SceneRoots())
            root->ForEachComponentInChildren<T>(search, [&matches](T& match) { matches.emplace_back(match); });
        return matches;
    }

    // For recording footage. The debug keys use these, and authored data may at any time.

    void ToggleUI() { _toggleGameUIEvent.Raise(); }
    void ToggleOverlayMenu() { _toggleOverlayUIEvent.Raise(); }
    void ToggleMobileRecording() { _toggleMobileRecordingEvent.Raise(); }
    void ShowGameUI(bool show) { _showGameUIEvent.Raise(show); }
    /// In portrait mode, turns the debug camera to face the screen.
    void OnEnterScreen_UE(engine::SceneObject& screen);
    static void MakeCamFollowPlayer(engine::VirtualCamera& camera);
    void MakeCamFollowDummy(engine::VirtualCamera& camera) const;

    // Progress, as places in the list of levels.
    int CurrentLevelIndex = 0;
    int UnlockedLevelIndex = kNoGameStarted;

    // Requests to the main menu, which clears them when it starts.
    bool ShouldGoToGallery = false;
    bool ShouldShowCredits = false;
    bool ShouldShowAbout = false;

    /// What a hidden object does when it is picked up.
    Brackenloft::Core::TweenerAnimationData PickupAnimSpecs;

    /// Switched on only in the scenes that are searched for small things.
    engine::Ref<PinchZoomVirtualCamera> pinchZoomCamera;

    // How the avatar moves in every level.
    float MaxNavMeshSampleDistance = 10;
    bool UseSortingMapForSpeed = false;
    float DefaultPlayerSpeed = 2;
    float LinearSpeedAddition = 0;
    float LinearSpeedRico = 0;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnQuit() override;

private:
    using CompletionTable = std::map<Vesk2Scenes, bool>;

    enum class GameCamMode { Normal, FollowPlayer, FollowDummy, Max };

    static bool IsInLevel();
    static bool IsChangingScene();

    void OnUpdate() override;
    void HandleEscape();
    void OnSceneLoaded(const std::string& sceneName);

    bool IsLevelIndex(int index) const { return index >= 0 && index < std::ssize(_levels); }
    void ReachLevel(int levelIndex);
    void AdoptFirstScene(const std::string& sceneName);
    void GoToLevelInternal(Vesk2Scenes level);
    void GoToSceneInternal(Vesk2Scenes scene);
    void PrepareToRestore(Vesk2Scenes level);
    void CompleteLevel(bool& requestToMenu);

    void AskYesOrNo(const std::string& question, std::function<void()> onYes, bool overwrite);

    void ReturnFromMiniGame();
    void ReturnFromWonMiniGame(Vesk2Scenes miniGame);
    void ReturnFromUnwonMiniGame();
    void HandInWonMiniGame();
    void ReturnFromStitching();
    void LoadSceneAfterMiniGameShared();

    static void OnLevelFirstEntry();
    void RememberAvatar();
    void SaveAvatar();
    void RestoreAvatar();
    engine::Routine PlayerPositionRestoreAfterLoadHack(engine::Ref<PlayerController> controller) const;

    void CheckLevelManager(const std::string& sceneName);
    static CompletionTable NoMiniGameCompleted();
    void SaveCompletionTable() const;
    int CheckStoredIndex(const char* key, int index, int fallback) const;
    void WriteLevelKeys();
    void ReadLevelKeys();
    void CheckReturnScene();

    static void DescribeDebugging(engine::Type<GameManager>& type);
    void HandleDebugInput();
    void LoadActiveLevel();
    static void ReloadScene();
    void TogglePortraitMode();
    void ForceAR(float aspect);
    void Debug_IterateCameraMode();
    void SetGameCamMode(GameCamMode camMode);
    void StartFollowingPlayer();
    void StartFollowingDummy();
    void LeaveDebugCameraMode();
    void HandlePortraitModeCamera();
    void SetPlayFieldDummyPosToMouseWorld();

    std::vector<Vesk2Scenes> _levels;
    CompletionTable _completedMiniGame = NoMiniGameCompleted();
    /// The level that is on its way in continues from its file.
    bool _isLoading = false;
    bool _hasSeenAScene = false;
    /// The level in play has no level manager: whatever else it lacks, it is not the level that its file remembers.
    bool _isLevelBroken = false;

    // What a minigame needs to come back.
    Vesk2Scenes _currentMiniGameScene = Vesk2Scenes::Max;
    Vesk2Scenes _sceneAfterMiniGameComplete = Vesk2Scenes::StartMenu;
    engine::Vec3 _lastKnownPlayerPos{};
    PlayerControllerTypeEnum _lastKnownPlayerControllerType = PlayerControllerTypeEnum::Normal;
    int _currentOSPNiveau = -1;
    int64_t _currentOSPHoleRefId = 0;
    int64_t _currentQuestRefId = 0;
    int64_t _currentQuestGiverRefId = 0;
    /// As last saved or read.
    std::vector<QuestGiverData> _questData;

    engine::AssetRef<engine::ObjectTemplate> _questUITemplate;

    engine::Ref<engine::SceneObject> _savingIndicator;
    float _savingIndicatorShowDurationAfterSavingDone = 1;
    engine::Tween _savingIndicatorDelay;

    engine::Ref<BLCursor> _cursor;
    bool _customCursorExists = false;
    engine::Vec3 _cursorCamLocalOffset{0};

    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::SceneObject> _playfieldDummy;
    bool _portraitMode = false;
    engine::Ref<engine::VirtualCamera> _portraitCam;
    /// Where on the screen portrait mode keeps the avatar while it faces left, and right.
    engine::Vec2 _portraitTransposerScreenLeftRight{0.5F};
    float _portraitScreenXLerpSpeed = 1;
    GameCamMode _gameCamMode = GameCamMode::Normal;
    engine::Event<> _toggleGameUIEvent;
    engine::Event<> _toggleOverlayUIEvent;
    engine::Event<> _toggleMobileRecordingEvent;
    engine::Event<bool> _showGameUIEvent;
};

} // namespace Vesk2
