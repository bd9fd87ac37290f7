#pragma once

#include "engine/audio/sound_event_ref.h"
#include "engine/scene/asset.h"

#include <string>

/// The sound of one level, or of the main menu.
class LevelSoundData : public engine::DataAsset {
public:
    static void Describe(engine::Type<LevelSoundData>& type);

    std::string levelBank;
    engine::SoundEventRef musicEvent;
    engine::SoundEventRef ambienceEvent;
    /// The global parameter that takes this level's screen labels.
    std::string parameterName;
    /// This level's label of CURRENT_LEVEL.
    std::string levelName;
};
