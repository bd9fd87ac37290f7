#pragma once

namespace engine {

/// What the game as a whole is doing. `Story::State` tells.
enum class GameState { Normal, Cutscene, DialogOptions, Paused };

} // namespace engine
