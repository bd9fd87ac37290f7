#pragma once

/// The keys of the save files. Any other key in a level's file is a savable object's own.
namespace SaveLoadKeys::General {

// The global file.
inline constexpr const char* CurrentLevelIndex = "CurrentLevelIndex";
inline constexpr const char* UnlockedLevelIndex = "UnlockedLevelIndex";
inline constexpr const char* MiniGameCompletedData = "MiniGameCompletedData";

// A level's files.
inline constexpr const char* EndOfLevelSave = "HasPlayerPos";
inline constexpr const char* PlayerPos = "PlayerPos";
inline constexpr const char* PlayerControllerType = "PlayerControllerType";
inline constexpr const char* ActiveScreen = "ActiveScreen";
inline constexpr const char* CurrentMiniGameScene = "CurrentMiniGameScene";
inline constexpr const char* SceneAfterMiniGame = "SceneAfterMiniGame";
inline constexpr const char* QuestData = "QuestData";

} // namespace SaveLoadKeys::General
