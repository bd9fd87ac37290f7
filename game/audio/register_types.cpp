/*
 * Registers the audio components and the level sound asset in one call, so that authored data can
 * refer to them.
 */
#include "game/audio/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/audio/audio_manager.h"
#include "game/audio/main_menu_audio_behaviour.h"
#include "game/audio/sound_snapshot.h"

void RegisterAudioTypes(engine::TypeRegistry& types)
{
    types.Add<AudioManager, LevelSoundData, MainMenuAudioBehaviour, SoundSnapshot>();
}
