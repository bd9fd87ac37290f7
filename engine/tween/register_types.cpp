/*
 * Makes the tween component known to the type registry it is given.
 */
#include "engine/tween/register_types.h"

#include "engine/scene/type_registry.h"
#include "engine/tween/tween_animation.h"

namespace engine {

void RegisterTweenTypes(TypeRegistry& types)
{
    types.Add<TweenAnimation>();
}

} // namespace engine
