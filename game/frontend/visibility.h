#pragma once

#include "engine/scene/component.h"
#include "game/frontend/game_mode.h"

#include <string>

/// Shows its object in only one game mode.
class GameModeDependantVisibility : public engine::Component {
public:
    static void Describe(engine::Type<GameModeDependantVisibility>& type);

protected:
    void OnStarted() override;

private:
    BL::Core::GameMode _visibleOnGameMode = BL::Core::GameMode::FullGame;
};

/// Hides a link to a store page that has no address.
class StorePageDependantVisibility : public engine::Component {
public:
    static void Describe(engine::Type<StorePageDependantVisibility>& type);

protected:
    void OnCreated() override;

private:
    /// One of the web settings' store pages.
    std::string _product;
};
