/*
 * Exposes the fields of LevelSoundData to authored data by name, so that a level's bank, events
 * and labels can be set outside the code.
 */
#include "game/audio/level_sound_data.h"

#include "engine/scene/type.h"

using namespace engine;

void LevelSoundData::Describe(Type<LevelSoundData>& type)
{
    type.Field("levelBank", &LevelSoundData::levelBank)
        .Field("musicEvent", &LevelSoundData::musicEvent)
        .Field("ambienceEvent", &LevelSoundData::ambienceEvent)
        .Field("parameterName", &LevelSoundData::parameterName)
        .Field("levelName", &LevelSoundData::levelName);
}
