#include "engine/runtime/register_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types)
{
    (void)types;
}

} // namespace engine
