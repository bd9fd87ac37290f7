/*
 * Adds the components and data assets of both piano games to the type registry in a single call.
 */
#include "minigames/piano/register_types.h"

#include "engine/scene/type_registry.h"
#include "minigames/piano/piano_lady.h"
#include "minigames/piano/piano_partition.h"
#include "minigames/piano/piano_player.h"

void RegisterPianoTypes(engine::TypeRegistry& types)
{
    types.Add<PianoPartition, PianoKey, PianoHandAnimation, PianoLady, PianoPlayer, PianoSoundData,
              PianoNotesSequenceData>();
}
