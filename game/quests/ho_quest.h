#pragma once

#include "game/flow/vesk2_scenes.h"
#include "game/quests/quest_records.h"
#include "game/quests/quest_ui.h"

class QuestGiver;

/// Asks for every hidden object of one kind. Its giver starts and completes it; in between it has a panel.
class HOQuest : public engine::Component {
public:
    using QuestState = ::QuestState;
    using QuestData = ::QuestData;
    using HiddenObjects = std::vector<engine::Ref<HiddenObject>>;

    static void Describe(engine::Type<HOQuest>& type);

    /// Collects the objects of its kind that are active now.
    virtual void InitQuest();
    virtual void StartQuest(::QuestGiver& giver);
    /// The object has reached the panel.
    virtual void OnPickup(HiddenObject& object);
    /// Throws for a state that does not exist.
    virtual void LoadQuest(const QuestData& record, ::QuestGiver& giver);
    QuestData ToRecord() const { return {_questState, _destroyedHOs, ReferenceId()}; }

    void OnFoundAllHOs();
    void CompleteQuest();
    void BounceQuestUI() const;
    /// Switches off the objects that are still to find, without counting them.
    void HideRemainingHOs() const;

    QuestState GetState() const { return _questState; }
    /// To be won before the quest completes; `Max` for none.
    Vesk2Scenes GetMiniGame() const { return _miniGameBeforeComplete2; }
    const engine::AssetRef<HiddenObjectType>& Kind() const { return _hiddenObjectType; }
    /// The objects that are still to find.
    const HiddenObjects& HiddenObjectsRuntime() const { return _hiddenObjectsRuntime; }
    int RemainingCount() const { return static_cast<int>(_hiddenObjectsRuntime.size()); }
    int InitialCount() const { return _initialCount; }
    const std::vector<int64_t>& GetDestroyedHOs() const { return _destroyedHOs; }
    void SetDestroyedHOs(std::vector<int64_t> ids) { _destroyedHOs = std::move(ids); }

    // Empty until the quest starts.
    engine::Ref<HOIconUI> HoUIIconUI() const { return _hoUIIconUI; }
    engine::Ref<::QuestGiverIconUI> QuestGiverIconUI() const { return _questGiverIconUI; }
    engine::Ref<::QuestGiver> QuestGiver() const { return _questGiver; }

protected:
    void OnCreated() override { InitQuest(); }

private:
    void OpenSearch(::QuestGiver& giver);
    void SpawnPanel(::QuestGiver& giver);
    void RestoreStarted(const QuestData& record, ::QuestGiver& giver);
    /// Destroys the objects that a save lists as found; ids that name none are reported.
    void DestroyFoundObjects(const std::vector<int64_t>& ids);
    void RestoreFoundAll(::QuestGiver& giver);

    HiddenObjects _hiddenObjectsRuntime;
    int _currentCount = 0;
    QuestState _questState = QuestState::NotStarted;
    engine::AssetRef<HiddenObjectType> _hiddenObjectType;
    Vesk2Scenes _miniGameBeforeComplete2 = Vesk2Scenes::Max;
    int _initialCount = 0;
    std::vector<int64_t> _destroyedHOs;

    engine::Ref<QuestUI> _questUI;
    engine::Ref<HOIconUI> _hoUIIconUI;
    engine::Ref<HOCounterUI> _hoUICounter;
    engine::Ref<HintIconUI> _hoHintIconUI;
    engine::Ref<::QuestGiverIconUI> _questGiverIconUI;
    engine::Ref<::QuestGiver> _questGiver;

    engine::Event<> _onQuestInitialized;
    engine::Event<> _onQuestStarted;
    engine::Event<> _onQuestComplete;
    engine::Event<> _onQuestCompleteAfterLoad;
    /// Carries the painting in which none of the kind is left.
    engine::Event<engine::SceneObject&> _allHOsFoundForPainting;
};
