/*
 * Takes a quest giver from its first click to its retirement. A click hands in what has been
 * found, then either ends the giver or looks for a quest to start, and these steps share
 * _currentQuest and the states of the quests. When a minigame is still to be won, the quest is not
 * completed here: GameManager gets the quest and this giver instead. Retirement is final, because
 * its flag outweighs any later activation.
 */
#include "game/quests/quest_giver.h"

#include "engine/navigation/nav_mesh_obstacle.h"
#include "game/audio/audio_manager.h"
#include "game/flow/game_manager.h"

using namespace engine;
using Vesk2::GameManager;

namespace {

// Max stands for no minigame, so it answers false before GameManager is asked.
bool IsStillToWin(Vesk2Scenes miniGame)
{
    return miniGame != Vesk2Scenes::Max && !GameManager::instance()->CompletedMiniGame(miniGame);
}

} // namespace

void QuestGiverSoundData::Describe(Type<QuestGiverSoundData>& type)
{
    type.Field("onQuestGiverAppear", &QuestGiverSoundData::onQuestGiverAppear)
        .Field("onQuestGive", &QuestGiverSoundData::onQuestGive)
        .Field("onQuestComplete", &QuestGiverSoundData::onQuestComplete);
}

void QuestGiver::Describe(Type<QuestGiver>& type)
{
    type.Field("QuestGiverUIIcon", &QuestGiver::QuestGiverUIIcon)
        .Field("_overheadUI", &QuestGiver::_overheadUI)
        .Field("_activeOnStart", &QuestGiver::_activeOnStart)
        .Field("_questsAreConcurrent", &QuestGiver::_questsAreConcurrent)
        .Field("_quests", &QuestGiver::_quests)
        .Field("_actionListOnQuestsComplete", &QuestGiver::_actionListOnQuestsComplete)
        .Field("_onAllQuestsInitialized", &QuestGiver::_onAllQuestsInitialized)
        .Field("_onAllQuestsCompleted", &QuestGiver::_onAllQuestsCompleted)
        .Field("_onAllQuestsCompletedAfterLoad", &QuestGiver::_onAllQuestsCompletedAfterLoad)
        .Field("_hotspot", &QuestGiver::_hotspot)
        .Field("_teleportMarker", &QuestGiver::_teleportMarker)
        .Field("_miniGameWhenNoQuests3", &QuestGiver::_miniGameWhenNoQuests3)
        .Field("_soundData", &QuestGiver::_soundData)
        .Operation("OnClicked", &QuestGiver::OnClicked)
        .Operation("ActivateQuestGiver", &QuestGiver::ActivateQuestGiver)
        .Operation("OnPlayerEnterFrame", &QuestGiver::OnPlayerEnterFrame);
}

void QuestGiver::ActivateQuestGiver(bool value)
{
    // After retirement a request for true still gives false, and that result, not the argument,
    // goes to the badge, the hotspot and the obstacles.
    _active = value && !_hasRetired;
    _overheadUI->Owner().SetActive(_active);
    _hotspot->Owner().SetActive(_active);
    // The search has to include inactive objects: an obstacle that an earlier call switched off
    // would otherwise not be found when it is to be switched on again.
    for (const auto& obstacle : Owner().GetComponentsInChildren<NavMeshObstacle>(Search::IncludeInactive))
        obstacle->Owner().SetActive(_active);
}

void QuestGiver::OnPlayerEnterFrame() const
{
    if (CurrentQuestIs(QuestState::NotStarted))
        Say(&QuestGiverSoundData::onQuestGiverAppear);
}

void QuestGiver::OnClicked()
{
    if (!_active)
        return;
    // Without quests there is no state to go by. The click leads to the minigame until that is
    // won, with null in place of a quest, and otherwise straight to the end.
    if (_quests.empty()) {
        if (IsStillToWin(_miniGameWhenNoQuests3))
            GameManager::instance()->LoadMiniGameFromQuest(_miniGameWhenNoQuests3, nullptr, *this);
        else
            OnAllQuestsComplete();
        return;
    }
    if (IsDoingQuest()) {
        _quests[_currentQuest]->BounceQuestUI();
        return;
    }

    // Handing in comes before the test for the end, so the click that returns the last quest can
    // also finish the giver.
    if (_questsAreConcurrent)
        HandInAll();
    else if (CurrentQuestIs(QuestState::FoundAllHOs))
        OnFoundAllHOs(*_quests[_currentQuest]);

    if (HasCompletedLastQuest())
        OnAllQuestsComplete();
    else
        TryStartQuest(_currentQuest);
}

// Raises one of the two events, so listeners can tell a fresh win from a restored one. The
// cutscene and the closing voice line belong to OnAllQuestsComplete and are not played here.
void QuestGiver::CompleteMiniGame(bool isLoad)
{
    (isLoad ? _onAllQuestsCompletedAfterLoad : _onAllQuestsCompleted).Raise();
    Retire();
}

void QuestGiver::OnFoundAllHOs(HOQuest& quest)
{
    if (IsStillToWin(quest.GetMiniGame()))
        GameManager::instance()->LoadMiniGameFromQuest(quest.GetMiniGame(), quest, *this);
    else
        quest.CompleteQuest();
}

// The argument serves only as a range check. Which quest is given follows from _currentQuest, or
// from the whole list when the quests are concurrent.
void QuestGiver::TryStartQuest(int index)
{
    if (index > LastIndex())
        return;
    if (_questsAreConcurrent) {
        for (int each = 0; each <= LastIndex(); ++each)
            GiveIfNotStarted(each);
        // Each start showed its own quest, and a hand-in may have closed the one that was shown.
        ShowOpenQuest();
        return;
    }
    // With three quests and the first just completed, the index goes from 0 to 1 and quest 1 is
    // given. The bound stops it at 2, so it stays a valid index even when all are complete.
    while (_currentQuest < LastIndex() && CurrentQuestIs(QuestState::Completed))
        ++_currentQuest;
    GiveIfNotStarted(_currentQuest);
}

void QuestGiver::StartQuest(int index)
{
    ShowQuestGiverOverheadUI(index);
    _quests.at(index)->StartQuest(*this);
}

void QuestGiver::ShowQuestGiverOverheadUI(int index) const
{
    const HOQuest& quest = *_quests.at(index);
    _overheadUI->ShowHOAndCount(quest.Kind()->UIIcon, quest.RemainingCount());
}

void QuestGiver::OnQuestProgressed(const HOQuest& quest) const
{
    // Concurrent quests can progress in any order while the badge shows one of them, so the count
    // of another quest must not overwrite it.
    if (_quests.at(ShownQuest()).Get() == &quest)
        _overheadUI->SetCount(quest.RemainingCount());
}

// Needs at least one quest, as the index is not checked. The badge is left as it is when the shown
// quest is not started or already completed.
void QuestGiver::ShowOpenQuest() const
{
    const int shown = ShownQuest();
    if (const QuestState state = _quests[shown]->GetState();
        state == QuestState::Started || state == QuestState::FoundAllHOs)
        ShowQuestGiverOverheadUI(shown);
}

void QuestGiver::OnAllQuestsComplete()
{
    // Retiring first means that the cutscene and the listeners meet a giver that is already off
    // and can no longer be switched on.
    Retire();
    if (_actionListOnQuestsComplete)
        _actionListOnQuestsComplete->Play();
    _onAllQuestsCompleted.Raise();
    Say(&QuestGiverSoundData::onQuestComplete);
}

void QuestGiver::OnStarted()
{
    _onAllQuestsInitialized.Raise();
    for (int index = 0; index <= LastIndex(); ++index)
        _foundAllHOsExecuted.push_back(index);
}

void QuestGiver::OnUpdate()
{
    // Repeated on each update, so a badge that was hidden elsewhere comes back for as long as the
    // current quest waits to be given.
    if (_active && CurrentQuestIs(QuestState::NotStarted))
        _overheadUI->Owner().SetActive(true);
}

/// The index is written last, because leaving for a minigame saves it.
void QuestGiver::HandInAll()
{
    int completed = 0;
    for (const Ref<HOQuest>& quest : _quests) {
        if (quest->GetState() == QuestState::FoundAllHOs) {
            OnFoundAllHOs(*quest);
            // A quest that is still not completed after its hand-in has been sent to its minigame.
            // The loop ends there, so one click asks for one minigame at most.
            const bool hasLeftForMiniGame = quest->GetState() != QuestState::Completed;
            if (hasLeftForMiniGame)
                break;
        }
        if (quest->GetState() == QuestState::Completed)
            ++completed;
    }
    // With two of three quests complete the index becomes 0. With all three it becomes 2, the
    // value that HasCompletedLastQuest looks for. A loop that broke off can't reach the full
    // count, as the quest it stopped at was not counted.
    _currentQuest = completed == std::ssize(_quests) ? LastIndex() : 0;
}

void QuestGiver::GiveIfNotStarted(int index)
{
    if (_quests[index]->GetState() != QuestState::NotStarted)
        return;
    StartQuest(index);
    Say(&QuestGiverSoundData::onQuestGive);
}

void QuestGiver::Retire()
{
    _hasRetired = true;
    ActivateQuestGiver(false);
}

// The caller picks the line by a pointer to member, so the test for a giver without sound data is
// needed only here.
void QuestGiver::Say(SoundEventRef QuestGiverSoundData::*line) const
{
    if (_soundData)
        AudioManager::instance()->TriggerOneShotEvent((*_soundData).*line);
}
