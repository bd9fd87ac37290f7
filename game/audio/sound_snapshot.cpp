/*
 * Starts the named snapshot as a sound instance when the component is enabled, and keeps the
 * handle that OnDisabled stops.
 */
#include "game/audio/sound_snapshot.h"

#include "engine/audio/audio.h"
#include "engine/scene/type.h"

using namespace engine;

void SoundSnapshot::Describe(Type<SoundSnapshot>& type)
{
    type.Field("snapshot", &SoundSnapshot::_snapshot);
}

void SoundSnapshot::OnEnabled()
{
    _instance = Audio::Get().StartInstance(SoundId::OfSnapshot(_snapshot));
}
