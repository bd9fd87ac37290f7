#include "game/quests/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/quests/hotspot.h"

void RegisterQuestTypes(engine::TypeRegistry& types)
{
    types.Add<Hotspot, Vesk2::Highlight>();
}
