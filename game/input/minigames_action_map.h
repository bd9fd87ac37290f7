#pragma once

#include "game/input/action_map_wrapper.h"

/// Hears every start, performance and cancellation of a `MinigamesActionMap`.
class IMinigameActions {
public:
    virtual ~IMinigameActions() = default;

    virtual void OnClick(const engine::InputContext& context) = 0;
    virtual void OnMove(const engine::InputContext& context) = 0;
};

/// The actions of the minigames. Each user builds its own, whose actions start disabled.
class MinigamesActionMap : public GameplayMapWrapper<IMinigameActions> {
public:
    using IGameplayActions = IMinigameActions;

    struct GameplayActions : View<MinigamesActionMap> {
        using View::View;

        engine::InputAction& Click() const { return *m_Wrapper->m_gameplay_Click; }
        engine::InputAction& Move() const { return *m_Wrapper->m_gameplay_Move; }
    };

    MinigamesActionMap();

    GameplayActions gameplay() { return GameplayActions(*this); }

private:
    engine::Ref<engine::InputAction> m_gameplay_Click;
    engine::Ref<engine::InputAction> m_gameplay_Move;
};
