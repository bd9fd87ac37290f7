/*
 * Decides which scene comes next when the player starts, continues, picks or completes a level.
 * Requests for a level narrow down to GoToLevel, which checks the index, records it through
 * ReachLevel and passes the scene to the LevelLoadManager. Continuing first reads the files
 * through PrepareToRestore, which sets _isLoading when there is a level file to restore from. The
 * public requests do nothing during a scene change, so the first one wins.
 */
#include "game/flow/game_manager.h"

#include "engine/localization/localization.h"
#include "engine/storage/save_store.h"
#include "game/flow/level_load_manager.h"
#include "game/frontend/global_game_settings.h"

using namespace engine;
using Vesk2::Vesk2ScenesExtensions::Name;

namespace Vesk2 {
namespace {

bool MayLoad(bool force)
{
    return force || GlobalGameSettings::Instance().EnableLoad;
}

} // namespace

void GameManager::StartNewGame_UE()
{
    if (IsChangingScene())
        return;
    // A finished level has no file any more.
    const bool hasProgress = HaveSaveFile(Vesk2Scenes::Intro) || UnlockedLevelIndex > 0;
    const auto restart = [this] { RestartGame(); };
    if (hasProgress)
        AskYesOrNo(Translate("Popup/ResetProgressCurrentGameWarning"), restart, false);
    else
        restart();
}

void GameManager::RestartGame()
{
    // Checked again because this can run from a popup's button, long after the question was asked.
    if (IsChangingScene())
        return;
    SaveStore::Get().DeleteFile(GLOBAL_SAVE_FILE);
    UnlockedLevelIndex = kNoGameStarted;
    CurrentLevelIndex = 0;
    InitializeMinigameCompletionData();
    ClearMinigameData();
    GoToLevel(0);
}

void GameManager::Load(bool force)
{
    if (IsChangingScene())
        return;
    // The global file says which level is current, so it has to be read before the level to
    // restore can be chosen.
    if (MayLoad(force))
        LoadGlobalData();
    // Loading that is switched off ends here too, and RestartGame then deletes the global file.
    if (!MayLoad(force) || UnlockedLevelIndex == kNoGameStarted) {
        RestartGame();
        return;
    }
    PrepareToRestore(_levels.at(CurrentLevelIndex));
    GoToLevel(CurrentLevelIndex);
}

void GameManager::Load(Vesk2Scenes level, bool force)
{
    if (IsChangingScene())
        return;
    if (MayLoad(force))
        PrepareToRestore(level);
    // Reading the files has set CurrentLevelIndex to the stored one. Going through the levels list
    // sets it to the level that was asked for.
    GoToLevelInternal(level);
}

void GameManager::GoToLevel(int levelIndex)
{
    if (IsChangingScene())
        return;
    if (!IsLevelIndex(levelIndex)) {
        Log::Error("[GameManager::GoToLevel] Trying to go to level {} but this exceeds the levels list. "
                   "Going back to menu",
                   levelIndex);
        GoToSceneInternal(Vesk2Scenes::StartMenu);
        return;
    }
    ReachLevel(levelIndex);
    GoToSceneInternal(_levels[levelIndex]);
}

void GameManager::GoToLevelFromGallery_UE(const AssetRef<SceneEnumSO>& level)
{
    if (IsChangingScene())
        return;
    // Both actions hold a copy of the scene, since a popup may run them after this method has
    // returned and its reference is gone.
    const auto startOver = [this, scene = level->Value()] { GoToLevelInternal(scene); };
    const auto carryOn = [this, scene = level->Value()] { Load(scene, false); };
    if (HaveSaveFile(level))
        ShowPopup(PopupService::PopupType::TwoButton,
                  Translate("Popup/WeHaveDetectedASaveFile") + "\n" + Translate("Popup/ContinueOrStartOver"), startOver,
                  carryOn, Translate("Popup/StartOver"), Translate("MainMenu/Continue"), true);
    else
        startOver();
}

void GameManager::ShowAbout()
{
    if (IsChangingScene())
        return;
    ShouldShowAbout = true;
    GoToSceneInternal(Vesk2Scenes::StartMenu);
}

void GameManager::ReachLevel(int levelIndex)
{
    CurrentLevelIndex = levelIndex;
    // Replaying never locks anything again: entering level 2 with 5 unlocked makes 2 current and
    // leaves 5 unlocked.
    UnlockedLevelIndex = std::max(UnlockedLevelIndex, levelIndex);
}

/// The program can be started in any level, and saving and completing it then need to know which it is.
void GameManager::AdoptFirstScene(const std::string& sceneName)
{
    for (int index = 0; IsLevelIndex(index); ++index)
        if (Name(_levels[index]) == sceneName)
            ReachLevel(index);
}

void GameManager::GoToLevelInternal(Vesk2Scenes level)
{
    const auto place = std::find(_levels.begin(), _levels.end(), level);
    // A scene that is not in the list becomes -1, which GoToLevel logs and answers with the start
    // menu.
    GoToLevel(place != _levels.end() ? static_cast<int>(place - _levels.begin()) : -1);
}

void GameManager::GoToSceneInternal(Vesk2Scenes scene)
{
    LevelLoadManager::instance()->LoadScene(scene);
}

void GameManager::PrepareToRestore(Vesk2Scenes level)
{
    LoadLevelFiles(false, Name(level));
    // Asked afterwards, because reading may have found the file unusable. Without one the level is entered afresh.
    _isLoading = HaveSaveFile(level);
}

void GameManager::CompleteLevel(bool& requestToMenu)
{
    if (IsChangingScene())
        return;
    // The last level has no successor, so the index stops there. With four levels, completing
    // index 2 reaches 3, and completing 3 gives min(4, 3) and stays at 3.
    ReachLevel(std::min(CurrentLevelIndex + 1, static_cast<int>(_levels.size()) - 1));
    SaveGlobalData();
    // Until the global file records that the level is done, the level's own file is all the player has of it.
    if (SaveStore::Get().IsWritten(GLOBAL_SAVE_FILE))
        SaveStore::Get().DeleteFile(GetSaveFileName(World::Get().ActiveSceneName(), false));
    requestToMenu = true;
    GoToSceneInternal(Vesk2Scenes::StartMenu);
}

} // namespace Vesk2
