#pragma once

#include "engine/scene/component.h"
#include "game/audio/level_sound_data.h"

/// Starts a scene's music and ambience in its first frame, without waiting for the bank.
class MainMenuAudioBehaviour : public engine::Component {
public:
    static void Describe(engine::Type<MainMenuAudioBehaviour>& type);

    engine::AssetRef<LevelSoundData> menuSoundData;

protected:
    void OnStarted() override;
};
