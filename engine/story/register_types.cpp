/*
 * Makes the cutscene and the two sorting map components known to the type registry.
 */
#include "engine/story/register_types.h"

#include "engine/scene/type_registry.h"
#include "engine/story/cutscene.h"
#include "engine/story/sorting_map.h"

namespace engine {

void RegisterStoryTypes(TypeRegistry& types)
{
    types.Add<Cutscene, SortingMap, SortingMapFollower>();
}

} // namespace engine
