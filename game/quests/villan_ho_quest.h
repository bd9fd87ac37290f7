#pragma once

#include "game/quests/ho_quest.h"

/// A quest whose objects show one at a time, in random order.
class VillanHOQuest : public HOQuest {
public:
    void InitQuest() override;
    void StartQuest(::QuestGiver& giver) override;
    void OnPickup(HiddenObject& object) override;
    /// The object that shows afterwards need not be the one that showed at the save.
    void LoadQuest(const QuestData& record, ::QuestGiver& giver) override;

private:
    void RevealFirst();
    void RevealNext();

    HiddenObjects _villanHOsLeft;
    engine::Ref<HiddenObject> _currentVillanMask;
};
