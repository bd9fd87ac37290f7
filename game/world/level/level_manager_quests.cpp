/*
 * Holds the level manager's work on quests and hidden objects. Gathering and restoring mirror each
 * other: each giver writes one record, and its RefId finds the giver again. The rest tests what is
 * left to find, refreshes hints and serves the debug key.
 */
#include "game/world/level/level_manager.h"

#include "engine/input/polling.h"
#include "game/quests/quest_giver.h"

using namespace engine;

namespace Vesk2 {

bool LevelManager::FoundAllHOsInActivePainting(const AssetRef<HiddenObjectType>& kind) const
{
    return _activePainting && FoundAllHOsInPainting(kind, *_activePainting);
}

bool LevelManager::FoundAllHOsInPainting(const AssetRef<HiddenObjectType>& kind, const Painting& painting)
{
    // Nothing left below the painting is the whole test, so a painting that never held this kind
    // also counts as done.
    return HiddenObject::FindBelow(painting.Owner(), kind).empty();
}

void LevelManager::GatherQuestData(std::vector<QuestGiverData>& records)
{
    records.clear();
    // Inactive givers are included, or their progress would be missing from the records.
    for (const Ref<QuestGiver>& giver : World::Get().FindComponents<QuestGiver>(Search::IncludeInactive))
        records.push_back(giver->ToRecord());
}

void LevelManager::RestoreQuests(const std::vector<QuestGiverData>& records)
{
    for (const QuestGiverData& record : records) {
        // An id that leads to something other than a quest giver ends in the error branch too.
        if (const Ref<QuestGiver> giver = World::Get().FindByReferenceId(record.RefId).As<QuestGiver>())
            Guarded(*giver, [&] { giver->LoadQuests(record); });
        else
            Log::Error("[LevelManager::RestoreQuests] The saved id {} names no quest giver", record.RefId);
    }
}

void LevelManager::SwitchOffHiddenObjects()
{
    // Inactive objects are included, so one that is switched on later does not start out tappable.
    for (const Ref<HiddenObject>& object : World::Get().FindComponents<HiddenObject>(Search::IncludeInactive))
        Guarded(*object, [&object] { object->SetTappable(false); });
}

void LevelManager::RefreshHints() const
{
    if (_questsContainer)
        for (const Ref<HintIconUI>& hint : _questsContainer->GetComponentsInChildren<HintIconUI>())
            hint->Refresh();
}

void LevelManager::DebugAdvanceQuests() const
{
    // The active painting is used unchecked; ReadDebugKeys tests it first. Ctrl wins over Shift
    // when both are held.
    for (const auto& giver : _activePainting->Owner().GetComponentsInChildren<QuestGiver>(Search::IncludeInactive)) {
        if (Poll::IsCtrlHeld())
            giver->DebugCurrentQuestComplete();
        else if (Poll::IsShiftHeld())
            giver->DebugFoundAllHOs();
        else
            giver->DebugOnAllQuestComplete();
    }
}

} // namespace Vesk2
