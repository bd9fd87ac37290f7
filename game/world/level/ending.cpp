/*
 * Checks on each update whether to start the cutscene and its audio.
 */
#include "game/world/level/ending.h"

#include "game/audio/audio_manager.h"

using namespace engine;

void Ending::Describe(Type<Ending>& type)
{
    type.Field("_cutscene", &Ending::_cutscene)
        .Field("_playOnStart", &Ending::_playOnStart)
        .Field("_played", &Ending::_played);
}

void Ending::OnUpdate()
{
    // `_played` is set only once `_playOnStart` is on, so switching that on later still works.
    if (!_playOnStart || std::exchange(_played, true))
        return;
    _cutscene->Play();
    AudioManager::instance()->OnEnterFrame("SCREEN_ENDING");
}
