#pragma once

#include "engine/scene/component.h"
#include "engine/story/game_state.h"

namespace engine {

class Cutscene;

/// The persistent object that keeps the game state and runs the cutscenes, so that one goes on even when it switches
/// its own object off. A scene change ends them all and puts the state back to normal.
class Story : public Component {
public:
    /// Creates the persistent object unless it exists.
    static Story& Get();

    /// What was set, unless that is `Normal` and a cutscene that blocks play is running.
    static GameState State();
    /// For a pause or a dialogue. Cutscenes stand still while the game is paused.
    static void SetState(GameState state) { Get()._state = state; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    friend class Cutscene;

    void Run(Cutscene& cutscene);
    void EndScene();

    GameState _state = GameState::Normal;
    std::vector<Ref<Cutscene>> _cutscenes;
};

} // namespace engine
