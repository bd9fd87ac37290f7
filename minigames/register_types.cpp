#include "minigames/register_types.h"

void RegisterMinigameTypes(engine::TypeRegistry& types)
{
    (void)types;
}
