#include "game/flow/game_manager.h"

#include "engine/storage/save_store.h"
#include "game/flow/savable.h"
#include "game/quests/quest_giver.h"
#include "game/world/level/hole.h"
#include "game/world/level/level_manager.h"

using namespace engine;

namespace Vesk2 {

void GameManager::LoadSpecificOneStrokePuzzle(const Hole& hole, int difficulty)
{
    if (IsChangingScene())
        return;
    _currentOSPNiveau = difficulty;
    _currentOSPHoleRefId = hole.ReferenceId();
    LoadMiniGameShared(Vesk2Scenes::OneStrokePuzzle);
}

void GameManager::LoadMiniGameFromQuest(Vesk2Scenes miniGame, Ref<HOQuest> quest, const QuestGiver& giver)
{
    if (IsChangingScene())
        return;
    _currentQuestRefId = quest ? quest->ReferenceId() : 0;
    _currentQuestGiverRefId = giver.ReferenceId();
    LoadMiniGameShared(miniGame);
}

void GameManager::LoadMiniGameShared(Vesk2Scenes miniGame)
{
    if (IsChangingScene())
        return;
    // Nothing is saved inside a minigame, and the player may well leave the game from there.
    Save(false);

    _currentMiniGameScene = miniGame;
    RememberAvatar();
    for (const Vesk2Scenes scene : EnumValues<Vesk2Scenes>())
        if (Vesk2ScenesExtensions::Name(scene) == World::Get().ActiveSceneName())
            _sceneAfterMiniGameComplete = scene;
    SaveLevelFiles(true);
    GoToSceneInternal(miniGame);
}

void GameManager::SetMiniGameCompleted(Vesk2Scenes miniGame)
{
    if (IsChangingScene())
        return;
    _completedMiniGame[miniGame] = true;
    UnloadMiniGame();
}

void GameManager::ClearMinigameData()
{
    _sceneAfterMiniGameComplete = Vesk2Scenes::StartMenu;
    _currentMiniGameScene = Vesk2Scenes::Max;
}

void GameManager::ReturnFromMiniGame()
{
    const Vesk2Scenes miniGame = _currentMiniGameScene;
    if (!Vesk2ScenesExtensions::IsMiniGame(miniGame))
        ClearMinigameData();
    else if (miniGame == Vesk2Scenes::OneStrokePuzzle)
        ReturnFromStitching();
    else if (CompletedMiniGame(miniGame))
        ReturnFromWonMiniGame(miniGame);
    else
        ReturnFromUnwonMiniGame();
}

void GameManager::ReturnFromUnwonMiniGame()
{
    // Nothing is read on this way back, so the TEMP file written on the way out has to be current. It may not be: a
    // win that was handed in as this minigame started wrote the completion table to the global file afterwards.
    SaveStore::Get().Select(GetSaveFileName(World::Get().ActiveSceneName(), true));
    LoadSceneAfterMiniGameShared();
}

void GameManager::ReturnFromWonMiniGame(Vesk2Scenes miniGame)
{
    LoadLevelFiles(true, World::Get().ActiveSceneName());
    // The table that was just read is from before the win.
    _completedMiniGame[miniGame] = true;
    LoadSceneAfterMiniGameShared();
    Guarded(*this, [this] { HandInWonMiniGame(); });
    SaveStore::Get().WriteGroup(GLOBAL_SAVE_FILE, [this] { SaveCompletionTable(); });
}

void GameManager::HandInWonMiniGame()
{
    const auto quest = World::Get().FindByReferenceId(std::exchange(_currentQuestRefId, 0)).As<HOQuest>();
    const auto giver = World::Get().FindByReferenceId(std::exchange(_currentQuestGiverRefId, 0)).As<QuestGiver>();
    if (quest)
        quest->CompleteQuest();
    else if (giver && giver->OnlyHasMiniGame())
        giver->CompleteMiniGame(false);
    if (giver)
        giver->OnClicked();
}

void GameManager::ReturnFromStitching()
{
    LoadLevelFiles(true, World::Get().ActiveSceneName());
    LoadSceneAfterMiniGameShared();
    if (const Ref<Hole> hole = World::Get().FindByReferenceId(_currentOSPHoleRefId).As<Hole>())
        hole->FixHole(true);
}

/// Restores the level from the current save file and ends the hand-off, so that what follows may begin another.
void GameManager::LoadSceneAfterMiniGameShared()
{
    ClearMinigameData();
    LevelManager::RestoreQuests(_questData);
    for (const Ref<ISavable>& savable : FindInterfacesOfType<ISavable>(true))
        if (savable)
            Guarded(*this, [&savable] { savable->Load(); });
    Guarded(*this, [this] { RestoreAvatar(); });
}

} // namespace Vesk2
