/*
 * Turns a giver into its record and back. The order of a restore matters: the quests get their
 * states first, the current index is then limited by those states, and only after that can the
 * badge and a possible retirement be decided. What does not fit the record is logged and the rest
 * is still restored.
 */
#include "game/quests/quest_giver.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

using namespace engine;

QuestGiverData QuestGiver::ToRecord() const
{
    // A restore takes an inactive giver without quests for finished, which one that is still asleep is not.
    const bool isActive = _quests.empty() ? !_hasRetired : _active;
    QuestGiverData record{_currentQuest, isActive, {}, ReferenceId()};
    for (const Ref<HOQuest>& quest : _quests)
        record.QuestsData.push_back(quest->ToRecord());
    return record;
}

void QuestGiver::LoadQuests(const QuestGiverData& record)
{
    if (_quests.empty()) {
        // With no quests to look at, this flag is all that tells whether the giver had finished.
        if (!record.Active)
            CompleteMiniGame(true);
        return;
    }
    LoadEachQuest(record.QuestsData);
    LoadCurrentIndex(record.CurrentQuest);

    ShowOpenQuest();
    // A restored end raises its own event and leaves out the cutscene and the voice line of
    // OnAllQuestsComplete.
    if (HasCompletedLastQuest()) {
        Retire();
        _onAllQuestsCompletedAfterLoad.Raise();
    }
}

// Stops at the last index without testing that quest, so a caller that must know whether all are
// complete has to check its state.
int QuestGiver::IndexOfFirstOpenQuest() const
{
    int index = 0;
    while (index < LastIndex() && _quests[index]->GetState() == QuestState::Completed)
        ++index;
    return index;
}

void QuestGiver::LoadEachQuest(const std::vector<QuestData>& records)
{
    if (records.size() != _quests.size())
        Log::Error("[QuestGiver::LoadQuests] {} has {} quests, but {} were saved", Path(), _quests.size(),
                   records.size());
    // Records and quests are matched by position. If three were saved and the giver has two, the
    // third record is ignored.
    for (size_t i = 0; i < std::min(records.size(), _quests.size()); ++i) {
        if (records[i].State == QuestState::NotStarted)
            continue;
        if (World::Get().FindByReferenceId(records[i].RefId).As<HOQuest>())
            _quests[i]->LoadQuest(records[i], *this);
        else
            Log::Error("[QuestGiver::LoadQuests] The saved id {} names no quest", records[i].RefId);
    }
}

/// Never goes past an open quest, which could then not be handed in.
void QuestGiver::LoadCurrentIndex(int index)
{
    const int firstOpen = IndexOfFirstOpenQuest();
    if (index < 0 || index > LastIndex()) {
        Log::Error("[QuestGiver::LoadQuests] {} has no quest {}", Path(), index);
        index = firstOpen;
    }
    // For quests in turn, take three with the first complete and a saved index of 2: firstOpen is
    // 1, so the index becomes 1.
    if (_questsAreConcurrent)
        _currentQuest = _quests[firstOpen]->GetState() == QuestState::Completed ? LastIndex() : 0;
    else
        _currentQuest = std::min(index, firstOpen);
}
