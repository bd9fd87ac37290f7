/*
 * Hands a scene's authored sound data to the audio manager once, when the component starts.
 * Without that data it only logs a warning.
 */
#include "game/audio/main_menu_audio_behaviour.h"

#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "game/audio/audio_manager.h"

using namespace engine;

void MainMenuAudioBehaviour::Describe(Type<MainMenuAudioBehaviour>& type)
{
    type.Field("menuSoundData", &MainMenuAudioBehaviour::menuSoundData);
}

void MainMenuAudioBehaviour::OnStarted()
{
    // The scene name in the warning shows which scene lacks the asset. Returning here leaves the
    // audio manager as it was.
    if (!menuSoundData) {
        Log::Warning("No level sound data set for level {}", World::Get().ActiveSceneName());
        return;
    }
    AudioManager& audio = *AudioManager::instance();
    audio.LoadNewLevelBank(menuSoundData->levelBank);
    // The level name is a label, whereas the next call passes the name of the parameter that takes
    // the screen labels.
    audio.ChangeLevel(menuSoundData->levelName);
    audio.ChangeLevelParameterName(menuSoundData->parameterName);
    audio.ChangeMusic(menuSoundData->musicEvent);
    audio.ChangeAmbiance(menuSoundData->ambienceEvent);
}
