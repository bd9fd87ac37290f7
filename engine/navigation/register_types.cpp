/*
 * Adds the surface, obstacle and agent components to the registry that it is given.
 */
#include "engine/navigation/register_types.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/type_registry.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types)
{
    types.Add<NavMeshSurface, NavMeshObstacle, NavMeshAgent>();
}

} // namespace engine
