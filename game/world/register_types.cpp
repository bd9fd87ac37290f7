/*
 * Registers the time-control types with the registry in one call.
 */
#include "game/world/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/world/time_controller.h"

void RegisterWorldTypes(engine::TypeRegistry& types)
{
    types.Add<TimeControlled, TimeMover, TimeController, TimeControllerNoRecording>();
}
