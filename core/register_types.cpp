#include "core/register_types.h"

void RegisterCoreTypes(engine::TypeRegistry& types)
{
    (void)types;
}
