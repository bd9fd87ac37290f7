/*
 * Registers the avatar's component types in two batches, the player with its helpers first and
 * then the controllers, so that authored data can refer to them.
 */
#include "game/world/avatar/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/world/avatar/level_player_controllers.h"
#include "game/world/avatar/move_nav_mesh_agent_on_click.h"

void RegisterAvatarTypes(engine::TypeRegistry& types)
{
    using namespace Vesk2;
    types.Add<Player, PlayerOverheadUIDummy, MoveNavMeshAgentOnClick, IgnoreForNavigation>();
    types.Add<PlayerController, PlayerControllerIntro, PlayerControllerCity, PlayerControllerOutro,
              PlayerControllerStillLife>();
}
