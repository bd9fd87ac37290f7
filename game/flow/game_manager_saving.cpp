/*
 * Keeps progress in a global file, which holds the level indices and the minigame completion
 * table, and in files per scene, which hold the avatar, the quests and the flags of the savable
 * objects. A scene has a lasting file and a TEMP one for the trip into a minigame. Saving writes
 * the global file first and then the level's, and loading reads them in the same order, because
 * the return scene is checked against the level index from the global file. Reading a level only
 * fills members here; the objects in the scene are restored later.
 */
#include "game/flow/game_manager.h"

#include "engine/scene/scene_loader.h"
#include "engine/storage/save_store.h"
#include "engine/tween/tweens.h"
#include "game/flow/savable.h"
#include "game/flow/save_load_keys.h"
#include "game/frontend/global_game_settings.h"
#include "game/world/level/level_manager.h"

using namespace engine;
namespace Keys = SaveLoadKeys::General;

namespace Vesk2 {
namespace {

/// Far from every floor, so that the avatar stays where the level puts it.
constexpr Vec3 kNowhere{-1000, -1000, -1000};

/// A scene's key in the stored completion table.
std::string KeyOf(Vesk2Scenes scene)
{
    // The enumerator's number is what gets stored, so renumbering the scenes would attach old
    // completions to other minigames.
    return std::to_string(static_cast<int>(scene));
}

template <class Enum>
Enum LoadDeclared(const char* key, Enum fallback)
{
    // A stored number may match no enumerator, and a bare cast would let it through to code that
    // looks scenes up by value.
    const Enum value = SaveStore::Get().Load(key, fallback);
    if (IsDeclared(value))
        return value;
    Log::Error("[GameManager::LoadLevel] The stored {} {} does not exist", key, static_cast<int>(value));
    return fallback;
}

/// The savable objects read their flags only once the level is in. By then it is too late to go back to the file's
/// previous version, so a flag of the wrong type has to be found now.
void TrySavableFlags()
{
    // Keys listed here hold something other than a flag. EndOfLevelSave is stored as a bool and
    // passes the check like one. A new key of another type must be added, or a sound file would be
    // taken for a bad one.
    constexpr std::array<std::string_view, 6> kOtherKeys{Keys::PlayerPos,          Keys::PlayerControllerType,
                                                         Keys::ActiveScreen,       Keys::CurrentMiniGameScene,
                                                         Keys::SceneAfterMiniGame, Keys::QuestData};
    for (const std::string& key : SaveStore::Get().Keys())
        if (std::find(kOtherKeys.begin(), kOtherKeys.end(), key) == kOtherKeys.end())
            SaveStore::Get().Load(key, false);
}

} // namespace

std::string GameManager::GetSaveFileName(const std::string& sceneName, bool temp)
{
    // A scene named "Cave" gets "Cave.ksv" for its lasting save and "CaveTEMP.ksv" for the
    // minigame trip.
    return sceneName + (temp ? "TEMP.ksv" : ".ksv");
}

bool GameManager::HaveSaveFile(Vesk2Scenes scene) const
{
    // Asks for the lasting file only, so a TEMP file left by a minigame does not count as a saved
    // level.
    return SaveStore::Get().FileExists(GetSaveFileName(Vesk2ScenesExtensions::Name(scene), false));
}

bool GameManager::HaveAtLeaseOnSaveFile() const
{
    // The global file is not considered. Right after a level is completed and its file deleted,
    // this can be false although there is progress.
    constexpr auto kScenes = EnumValues<Vesk2Scenes>();
    return std::any_of(kScenes.begin(), kScenes.end(), [this](Vesk2Scenes scene) { return HaveSaveFile(scene); });
}

void GameManager::SaveGlobalData()
{
    SaveStore& store = SaveStore::Get();
    store.WriteGroup(GLOBAL_SAVE_FILE, [&] {
        store.Save(Keys::CurrentLevelIndex, CurrentLevelIndex);
        store.Save(Keys::UnlockedLevelIndex, UnlockedLevelIndex);
        SaveCompletionTable();
    });
    GlobalGameSettings::Instance().Save();
}

void GameManager::LoadGlobalData()
{
    SaveStore& store = SaveStore::Get();
    store.ReadGroup(GLOBAL_SAVE_FILE, [&] {
        CurrentLevelIndex = store.Load(Keys::CurrentLevelIndex, 0);
        UnlockedLevelIndex = store.Load(Keys::UnlockedLevelIndex, kNoGameStarted);
        const Json table = store.Load(Keys::MiniGameCompletedData, Json());
        // Walks the minigames known in memory, not the stored entries: one that the table lacks
        // becomes not completed, and a stored key without a counterpart is ignored.
        for (auto& [miniGame, isCompleted] : _completedMiniGame)
            isCompleted = table.Get(KeyOf(miniGame), false);
    });
    // Both indices are checked before use, because _levels.at() throws for one that is outside the
    // list.
    CurrentLevelIndex = CheckStoredIndex(Keys::CurrentLevelIndex, CurrentLevelIndex, 0);
    UnlockedLevelIndex = CheckStoredIndex(Keys::UnlockedLevelIndex, UnlockedLevelIndex, kNoGameStarted);
    GlobalGameSettings::Instance().Load();
}

void GameManager::Save(bool force)
{
    // A level that is being left has been saved, given up, or completed and deleted: quitting must not undo that.
    if ((force || GlobalGameSettings::Instance().EnableSave) && !IsChangingScene())
        SaveLevelFiles(false);
}

void GameManager::SaveLevelFiles(bool temp)
{
    // Outside a level nothing is written, not even the global file. The same goes for a level that
    // CheckLevelManager found broken, so an earlier file of it stays as it was.
    if (!IsInLevel() || _isLevelBroken)
        return;
    SaveGlobalData();
    StartSavingIndicator();
    const std::string fileName = GetSaveFileName(World::Get().ActiveSceneName(), temp);
    Guarded(*this, [&] { SaveStore::Get().WriteGroup(fileName, [this] { WriteLevelKeys(); }); });
    StopSavingIndicator();
}

void GameManager::LoadLevelFiles(bool temp, const std::string& sceneName)
{
    LoadGlobalData();
    SaveStore::Get().ReadGroup(GetSaveFileName(sceneName, temp), [this] { ReadLevelKeys(); });
    CheckReturnScene();
}

void GameManager::StartSavingIndicator()
{
    // A hide still pending from the previous save would otherwise switch the indicator off in the
    // middle of this one.
    _savingIndicatorDelay.Kill();
    if (_savingIndicator)
        _savingIndicator->SetActive(true);
}

void GameManager::StopSavingIndicator()
{
    if (_savingIndicator)
        _savingIndicatorDelay = Tweens::Delay(*_savingIndicator, _savingIndicatorShowDurationAfterSavingDone,
                                              [indicator = _savingIndicator] { indicator->SetActive(false); });
}

void GameManager::CheckLevelManager(const std::string& sceneName)
{
    // Worked out anew on each call, so the mark of a broken level does not carry over to the next
    // scene.
    _isLevelBroken = IsInLevel() && LevelManager::InstanceIsNull();
    if (_isLevelBroken)
        Log::Error("{}: the level has no LevelManager, and is not saved", SceneLoader::FileOf(sceneName));
}

GameManager::CompletionTable GameManager::NoMiniGameCompleted()
{
    CompletionTable table;
    // Each minigame needs an entry even while it is false, since both saving and loading the table
    // walk these entries.
    for (const Vesk2Scenes scene : EnumValues<Vesk2Scenes>())
        if (Vesk2ScenesExtensions::IsMiniGame(scene))
            table[scene] = false;
    return table;
}

void GameManager::SaveCompletionTable() const
{
    Json table;
    for (const auto& [miniGame, isCompleted] : _completedMiniGame)
        table.Set(KeyOf(miniGame), isCompleted);
    SaveStore::Get().Save(Keys::MiniGameCompletedData, table);
}

int GameManager::CheckStoredIndex(const char* key, int index, int fallback) const
{
    // The fallback passes unchecked, because kNoGameStarted is a valid thing to have stored and
    // need not be a place in the list.
    if (index == fallback || IsLevelIndex(index))
        return index;
    Log::Error("[GameManager::LoadGlobalData] The stored {} {} is not in the levels list", key, index);
    return fallback;
}

void GameManager::WriteLevelKeys()
{
    SaveStore& store = SaveStore::Get();
    store.Save(Keys::EndOfLevelSave, false);
    SaveAvatar();
    store.Save(Keys::CurrentMiniGameScene, _currentMiniGameScene);
    store.Save(Keys::SceneAfterMiniGame, _sceneAfterMiniGameComplete);
    // Gathered right before it is stored; the other way round, the file would get the quests as
    // they stood at an earlier save or load.
    LevelManager::GatherQuestData(_questData);
    store.Save(Keys::QuestData, _questData);
    // Savables write to whichever file is selected, so this loop must stay inside the group that
    // SaveLevelFiles opens.
    for (const Ref<ISavable>& savable : FindInterfacesOfType<ISavable>(true))
        savable->Save();
}

void GameManager::ReadLevelKeys()
{
    // Comes before the assignments, so that a bad flag is found while the members still hold their
    // earlier values.
    TrySavableFlags();
    _lastKnownPlayerPos = SaveStore::Get().Load(Keys::PlayerPos, kNowhere);
    _lastKnownPlayerControllerType = LoadDeclared(Keys::PlayerControllerType, PlayerControllerTypeEnum::Normal);
    _questData = SaveStore::Get().Load(Keys::QuestData, std::vector<QuestGiverData>());
    _currentMiniGameScene = LoadDeclared(Keys::CurrentMiniGameScene, Vesk2Scenes::Max);
    _sceneAfterMiniGameComplete = LoadDeclared(Keys::SceneAfterMiniGame, Vesk2Scenes::StartMenu);
}

void GameManager::CheckReturnScene()
{
    const Vesk2Scenes currentLevel = _levels.at(CurrentLevelIndex);
    // A level saved outside a minigame stores Max as the minigame and StartMenu as the return
    // scene, the pair that ClearMinigameData sets, and passes both checks.
    if (_sceneAfterMiniGameComplete == Vesk2Scenes::Max && _currentMiniGameScene != Vesk2Scenes::Max) {
        Log::Error("[GameManager::LoadLevel] We're in a minigame but don't have a scene to go back to!? "
                   "Returning to saved currentlevelindex");
        _sceneAfterMiniGameComplete = currentLevel;
    }
    // This mismatch is only logged, and the stored return scene is kept.
    if (_sceneAfterMiniGameComplete != Vesk2Scenes::StartMenu && _sceneAfterMiniGameComplete != currentLevel)
        Log::Error("[GameManager::LoadLevel] {{_sceneAfterMiniGameComplete != _levels[CurrentLevelIndex]");
}

} // namespace Vesk2
