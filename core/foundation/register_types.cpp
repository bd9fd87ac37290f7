#include "core/foundation/register_types.h"

#include "core/foundation/singleton_asset.h"
#include "engine/scene/type_registry.h"

void RegisterFoundationTypes(engine::TypeRegistry& types)
{
    types.Add<Brackenloft::Core::Singleton::ScriptableSingletons>();
}
