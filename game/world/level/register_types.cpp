/*
 * Registers the level's types with the registry, in two calls.
 */
#include "game/world/level/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/world/level/ending.h"
#include "game/world/level/gallery_wall.h"
#include "game/world/level/hole.h"
#include "game/world/level/level_manager.h"
#include "game/world/level/outro_door.h"
#include "game/world/level/outro_staircase_logic.h"
#include "game/world/level/player_start.h"
#include "game/world/level/update_cam_distance_to_painting.h"

void RegisterLevelTypes(engine::TypeRegistry& types)
{
    using namespace Vesk2;
    // The using directive above lets the types from Vesk2 stand here unqualified, beside global
    // ones such as Painting and Marker.
    types.Add<LevelManager, Painting, PaintingTitle, UpdateCamDistanceToPainting, Ending>();
    types.Add<Marker, PlayerStart, OutroDoor, OutroStaircaseLogic, Hole, GalleryWall>();
}
