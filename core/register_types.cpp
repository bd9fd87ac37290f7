#include "core/register_types.h"

#include "core/foundation/register_types.h"

void RegisterCoreTypes(engine::TypeRegistry& types)
{
    RegisterFoundationTypes(types);
}
