#include "core/foundation/register_types.h"

#include "core/foundation/layer_stack.h"

#include "core/foundation/singleton_asset.h"
#include "engine/scene/type_registry.h"

void RegisterFoundationTypes(engine::TypeRegistry& types)
{
    using namespace Brackenloft::Core;
    types.Add<Singleton::ScriptableSingletons, LayerStack>();
}
