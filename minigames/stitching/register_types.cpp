/*
 * Registers the four stitching types together, the manager and the decor included.
 */
#include "minigames/stitching/register_types.h"

#include "engine/scene/type_registry.h"
#include "minigames/stitching/one_stroke_puzzle_manager.h"

void RegisterStitchingTypes(engine::TypeRegistry& types)
{
    types.Add<Node, OneStrokePuzzle, OneStrokePuzzleManager, FixHolesDecor>();
}
