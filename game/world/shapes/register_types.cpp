/*
 * Registers the shape component with the registry.
 */
#include "game/world/shapes/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/world/shapes/shape_creator.h"

void RegisterShapeTypes(engine::TypeRegistry& types)
{
    types.Add<ShapeCreator>();
}
