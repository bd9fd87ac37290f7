/*
 * Adds the wandering and the patrolling figure to the type registry in one call.
 */
#include "game/world/figures/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/world/figures/agent_move_to_random_pos_2d.h"
#include "game/world/figures/patrol_path_2d.h"

void RegisterFigureTypes(engine::TypeRegistry& types)
{
    types.Add<AgentMoveToRandomPos2D, PatrolPath2D>();
}
