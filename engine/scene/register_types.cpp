/*
 * Adds the shared variable types and their listener to the registry it is given.
 */
#include "engine/scene/register_types.h"

#include "engine/scene/shared_variable.h"
#include "engine/scene/type_registry.h"

namespace engine {

void RegisterSceneTypes(TypeRegistry& types)
{
    types.Add<BoolVariable, IntVariable, FloatVariable, BoolVariableListener>();
}

} // namespace engine
