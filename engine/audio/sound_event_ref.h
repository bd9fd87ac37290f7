#pragma once

#include "engine/audio/sound_id.h"

namespace engine {

struct DataNode;
struct ReadContext;

/// A field that names a sound event, or none.
struct SoundEventRef {
    SoundId id;

    bool IsEmpty() const { return id.IsEmpty(); }
    bool operator==(const SoundEventRef&) const = default;
};

/// By the event's name, which the sound project must know.
void ReadValue(SoundEventRef& value, const DataNode& node, const ReadContext& context);

} // namespace engine
