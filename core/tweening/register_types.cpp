/*
 * Adds the three tween players to the registry; their abstract base, TweenPlayer, is left out.
 */
#include "core/tweening/register_types.h"

#include "core/tweening/non_ui_tweeners.h"
#include "core/tweening/ui_tweener.h"
#include "engine/scene/type_registry.h"

void RegisterTweeningTypes(engine::TypeRegistry& types)
{
    using namespace Brackenloft::Core;
    types.Add<NonUITweenerSimple, NonUITweenerAdvanced, UITweener>();
}
