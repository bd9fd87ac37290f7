#pragma once

#include "engine/ui/canvas.h"
#include "game/flow/game_manager.h"
#include "game/world/avatar/player_controller.h"
#include "tests/support/stage.h"

namespace test {

/// What a level's scene needs to be one: a level manager, here with the menu's sound, so that nothing changes.
inline constexpr const char* kLevelManager = "Level: {LevelManager: {levelSoundData: data/sound/menu}}";

// For a stage on which the game has been started.

inline Vesk2::GameManager& Game()
{
    return *Vesk2::GameManager::instance();
}

inline Vesk2::PlayerController& Controller()
{
    return *Vesk2::PlayerController::instance();
}

inline bool IsShowing(const std::string& canvas)
{
    return Stage::Get<Canvas>(canvas).IsShowing();
}

/// The scene that is there once the loading screen has gone.
inline std::string Arrive(Stage& stage)
{
    EXPECT_TRUE(stage.StepUntil([] { return !IsShowing("LoadingScreen"); }));
    return World::Get().ActiveSceneName();
}

} // namespace test
