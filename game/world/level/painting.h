#pragma once

#include "engine/story/cutscene.h"
#include "game/flow/savable.h"

/// One screen of a level, on the root of all that belongs to it. It remembers whether the avatar has been there.
class Painting : public engine::Component, public ISavable {
public:
    static void Describe(engine::Type<Painting>& type);

    void OnEnterScreen();
    void OnExitScreen() const;

    /// Played by a screen transition that leaves this painting. May be empty.
    engine::Ref<engine::Cutscene> ExitCutscene() const { return _exitCutscene; }
    /// Its place in the level's order.
    int GetFakeSiblingIndex() const { return sceneIndex; }

    void Save() override;
    void Load() override;

    bool Visited = false;
    engine::Event<> OnEnterScreenFirstTimeEvent;
    engine::Event<> OnEnterScreenEvent;
    engine::Event<> OnExitScreenFirstTimeEvent;
    engine::Event<> OnExitScreenEvent;
    int sceneIndex = 0;
    std::string guid = NewSaveKey();

private:
    engine::Ref<engine::Cutscene> _entryCutscene;
    bool _playOnceEntry = false;
    engine::Ref<engine::Cutscene> _exitCutscene;
};

namespace Vesk2 {

/// Marks a painting's title.
class PaintingTitle : public engine::Component {};

} // namespace Vesk2
