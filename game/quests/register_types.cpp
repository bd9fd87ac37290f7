/*
 * Enters the quest system's types in the registry that the caller passes in, so a type added to
 * this system needs a place in one of these lists to be registered with the others.
 */
#include "game/quests/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/quests/hint_pointer.h"
#include "game/quests/quest_giver.h"
#include "game/quests/tap_area.h"
#include "game/quests/villan_ho_quest.h"

void RegisterQuestTypes(engine::TypeRegistry& types)
{
    types.Add<Hotspot, Vesk2::Highlight, TapArea>();
    types.Add<HiddenObjectType, HiddenObject, IgnoreChildDelete, HOQuest, VillanHOQuest>();
    types.Add<QuestGiver, QuestGiverSoundData, QuestGiverOverheadUI>();
    types.Add<QuestUI, QuestGiverIconUI, HOIconUI, HOCounterUI, HintIconUI, HintPointer>();
}
