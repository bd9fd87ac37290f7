/*
 * Hides a quest's remaining objects, then shows a random one on start or load and another at each
 * pickup, until the list it draws from is empty.
 */
#include "game/quests/villan_ho_quest.h"

#include "core/foundation/list_extensions.h"

void VillanHOQuest::InitQuest()
{
    HOQuest::InitQuest();
    HideRemainingHOs();
}

void VillanHOQuest::StartQuest(::QuestGiver& giver)
{
    RevealFirst();
    HOQuest::StartQuest(giver);
}

void VillanHOQuest::OnPickup(HiddenObject& object)
{
    RevealNext();
    HOQuest::OnPickup(object);
}

void VillanHOQuest::LoadQuest(const QuestData& record, ::QuestGiver& giver)
{
    HOQuest::LoadQuest(record, giver);
    RevealFirst();
}

void VillanHOQuest::RevealFirst()
{
    // Starting or loading refills the list, so leftovers of an earlier run are not drawn.
    _villanHOsLeft = HiddenObjectsRuntime();
    RevealNext();
}

void VillanHOQuest::RevealNext()
{
    if (_villanHOsLeft.empty())
        return;
    _currentVillanMask = Brackenloft::Core::ListExtensions::GetRandomValueAndRemove(_villanHOsLeft);
    _currentVillanMask->Owner().SetActive(true);
}
