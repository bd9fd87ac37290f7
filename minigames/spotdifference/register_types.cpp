/*
 * Adds the spot-the-difference manager, its differences and their circle markers to the type
 * registry.
 */
#include "minigames/spotdifference/register_types.h"

#include "engine/scene/type_registry.h"
#include "minigames/spotdifference/spot_the_difference_manager.h"

void RegisterSpotDifferenceTypes(engine::TypeRegistry& types)
{
    types.Add<SpotTheDifferenceManager, SpotTheDifference_Difference, SpotTheDifferenceMarker>();
}
