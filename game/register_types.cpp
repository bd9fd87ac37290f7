#include "game/register_types.h"

void RegisterGameTypes(engine::TypeRegistry& types)
{
    (void)types;
}
