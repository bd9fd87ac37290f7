#pragma once

#include "engine/base/enum_values.h"

#include <string>
#include <string_view>

/// Every scene that the game can load. The numbers are in save files, and are not the order of the levels.
enum class Vesk2Scenes {
    Intro = 0,
    City = 1,
    StillLife = 2,
    Wedding = 3,
    Outro = 4,
    OneStrokePuzzle = 5,
    SpotTheDifference = 6,
    Piano = 7,
    UnDeuxTroisSoleil = 8,
    StartMenu = 9,
    End = 10,
    /// No scene.
    Max = 1000,
};

template <>
inline constexpr int engine::kFarEnumValue<Vesk2Scenes> = static_cast<int>(Vesk2Scenes::Max);

namespace Vesk2::Vesk2ScenesExtensions {

// These throw for a number that is not one of the values.

/// As the loading manager has it; empty for `Max`.
const std::string& Name(Vesk2Scenes vesk2Scene);
/// The ending is a level too.
bool IsLevel(Vesk2Scenes vesk2Scene);
bool IsMiniGame(Vesk2Scenes vesk2Scene);

// These are false for a name that no scene of the list has.

bool IsLevel(std::string_view sceneName);
bool IsMiniGame(std::string_view sceneName);
bool IsMainMenu(std::string_view sceneName);

} // namespace Vesk2::Vesk2ScenesExtensions
