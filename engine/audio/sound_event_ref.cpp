/*
 * Turns an event's name into its id while content is read, so an unknown name fails there and not
 * at play.
 */
#include "engine/audio/sound_event_ref.h"

#include "engine/audio/audio.h"

namespace engine {

void ReadValue(SoundEventRef& value, const DataNode& node, const ReadContext& /*context*/)
{
    const SoundId id = SoundId::OfEvent(node.AsText());
    if (!Audio::Get().Project().events.contains(id))
        throw ContentError(node, fmt::format("there is no sound event '{}'", node.text));
    value.id = id;
}

} // namespace engine
