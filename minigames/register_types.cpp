/*
 * Gathers the type registration of the minigames into one call. The shared player controller is
 * added directly, and each game's own function adds the rest, so a new game needs its call here.
 */
#include "minigames/register_types.h"

#include "engine/scene/type_registry.h"
#include "minigames/minigames_player_controller.h"
#include "minigames/paintlayers/register_types.h"
#include "minigames/piano/register_types.h"
#include "minigames/spotdifference/register_types.h"
#include "minigames/stitching/register_types.h"
#include "minigames/turtlerace/register_types.h"

void RegisterMinigameTypes(engine::TypeRegistry& types)
{
    types.Add<MinigamesPlayerController>();
    RegisterPaintLayersTypes(types);
    RegisterPianoTypes(types);
    RegisterSpotDifferenceTypes(types);
    RegisterStitchingTypes(types);
    RegisterTurtleRaceTypes(types);
}
