/*
 * Registers both components of the race, the turtle's mover and the finish line.
 */
#include "minigames/turtlerace/register_types.h"

#include "engine/scene/type_registry.h"
#include "minigames/turtlerace/finish_line.h"
#include "minigames/turtlerace/turtle_move.h"

void RegisterTurtleRaceTypes(engine::TypeRegistry& types)
{
    types.Add<TurtleMove, FinishLine>();
}
