#pragma once

#include "engine/story/cutscene.h"
#include "game/quests/ho_quest.h"
#include "game/quests/hotspot.h"
#include "game/quests/quest_giver_overhead_ui.h"

/// A giver's voice.
class QuestGiverSoundData : public engine::DataAsset {
public:
    static void Describe(engine::Type<QuestGiverSoundData>& type);

    /// The avatar enters the painting before the quest was given.
    engine::SoundEventRef onQuestGiverAppear;
    engine::SoundEventRef onQuestGive;
    /// After the last quest.
    engine::SoundEventRef onQuestComplete;
};

/// Somebody in a painting who hands out quests, in turn or all at once, and takes them back. One without quests may
/// stand for a minigame. Every decision is taken in `OnClicked`, which its hotspot's click is bound to.
class QuestGiver : public engine::Component {
public:
    using QuestGiverData = ::QuestGiverData;

    static void Describe(engine::Type<QuestGiver>& type);

    engine::Ref<QuestGiverOverheadUI> OverheadUI() const { return _overheadUI; }
    engine::Ref<Marker> TeleportMarker() const { return _teleportMarker; }
    bool Active() const { return _active; }
    int CurrentQuest() const { return _currentQuest; }
    bool IsDoingQuest() const { return CurrentQuestIs(QuestState::Started); }
    bool OnlyHasMiniGame() const { return _quests.empty() && _miniGameWhenNoQuests3 != Vesk2Scenes::Max; }

    /// Switches its badge, hotspot and obstacles. One that has finished stays off.
    void ActivateQuestGiver(bool value);
    void OnPlayerEnterFrame() const;
    void OnClicked();
    void CompleteMiniGame(bool isLoad);

    // The steps of a click.

    /// Completes the quest, or leaves for the minigame that has to be won first.
    void OnFoundAllHOs(HOQuest& quest);
    void TryStartQuest(int index);
    void StartQuest(int index);
    void ShowQuestGiverOverheadUI(int index) const;
    void OnAllQuestsComplete();
    /// A quest of this giver has found one more object.
    void OnQuestProgressed(const HOQuest& quest) const;

    QuestGiverData ToRecord() const;
    /// Logs what does not fit the giver, and restores the rest.
    void LoadQuests(const QuestGiverData& record);

    void DebugCurrentQuestComplete();
    void DebugFoundAllHOs();
    void DebugRemoveHOs() const;
    void DebugOnAllQuestComplete();

    /// Its portrait in the panels of its quests.
    engine::AssetRef<engine::Sprite> QuestGiverUIIcon;

protected:
    void OnCreated() override { ActivateQuestGiver(_activeOnStart); }
    void OnStarted() override;

private:
    void OnUpdate() override;

    int LastIndex() const { return static_cast<int>(_quests.size()) - 1; }
    bool CurrentQuestIs(QuestState state) const
    {
        return !_quests.empty() && _quests.at(_currentQuest)->GetState() == state;
    }
    bool HasCompletedLastQuest() const { return _currentQuest == LastIndex() && CurrentQuestIs(QuestState::Completed); }
    /// The last one's when all are complete.
    int IndexOfFirstOpenQuest() const;
    /// The quest that the badge is about. Concurrent quests are handed in from the first, so the badge shows the first
    /// that is still open.
    int ShownQuest() const { return _questsAreConcurrent ? IndexOfFirstOpenQuest() : _currentQuest; }
    void ShowOpenQuest() const;

    void HandInAll();
    void GiveIfNotStarted(int index);
    void Retire();
    void Say(engine::SoundEventRef QuestGiverSoundData::*line) const;

    void LoadEachQuest(const std::vector<QuestData>& records);
    void LoadCurrentIndex(int index);

    engine::Ref<QuestGiverOverheadUI> _overheadUI;
    engine::Ref<Hotspot> _hotspot;
    engine::Ref<Marker> _teleportMarker;
    engine::AssetRef<QuestGiverSoundData> _soundData;
    bool _activeOnStart = true;
    bool _active = false;
    /// Givers are restored in any order, so the binding that wakes this one may come after its own end.
    bool _hasRetired = false;

    bool _questsAreConcurrent = false;
    std::vector<engine::Ref<HOQuest>> _quests;
    /// With concurrent quests, 0 until all are complete.
    int _currentQuest = 0;
    Vesk2Scenes _miniGameWhenNoQuests3 = Vesk2Scenes::Max;

    engine::Ref<engine::Cutscene> _actionListOnQuestsComplete;
    engine::Event<> _onAllQuestsInitialized;
    engine::Event<> _onAllQuestsCompleted;
    engine::Event<> _onAllQuestsCompletedAfterLoad;

    /// The indices that `DebugFoundAllHOs` has yet to draw.
    std::vector<int> _foundAllHOsExecuted;
};
