/*
 * Shortcuts that push a giver's quests ahead without a search. Those that are meant to finish a
 * quest or the giver end in OnClicked, so handing in and retiring take the same path as in play.
 */
#include "game/quests/quest_giver.h"

#include "core/foundation/list_extensions.h"

using namespace engine;

void QuestGiver::DebugCurrentQuestComplete()
{
    if (!_quests.empty()) {
        _quests[_currentQuest]->HideRemainingHOs();
        _quests[_currentQuest]->OnFoundAllHOs();
    }
    OnClicked();
}

void QuestGiver::DebugFoundAllHOs()
{
    if (_quests.empty())
        return;
    for (const Ref<HiddenObject>& object : _quests[_currentQuest]->HiddenObjectsRuntime())
        object->PickUp();
    if (!_foundAllHOsExecuted.empty())
        _quests[Brackenloft::Core::ListExtensions::GetRandomValueAndRemove(_foundAllHOsExecuted)]->OnFoundAllHOs();
}

void QuestGiver::DebugRemoveHOs() const
{
    for (const Ref<HOQuest>& quest : _quests)
        quest->HideRemainingHOs();
}

void QuestGiver::DebugOnAllQuestComplete()
{
    DebugRemoveHOs();
    for (const Ref<HOQuest>& quest : _quests)
        quest->OnFoundAllHOs();
    // Without quests LastIndex() is -1, and the maximum brings that back to 0, the index's
    // starting value.
    _currentQuest = std::max(LastIndex(), 0);
    OnClicked();
}
