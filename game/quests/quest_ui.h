#pragma once

#include "game/quests/hint_icon_ui.h"
#include "game/quests/quest_panel_parts.h"

/// A running quest's panel. The giver's portrait soon folds away and leaves the icon, counter and hint button. When
/// all is found those go, and the portrait comes back as the way to the giver.
class QuestUI : public engine::Component {
public:
    static void Describe(engine::Type<QuestUI>& type);

    engine::Ref<::QuestGiverIconUI> QuestGiverIconUI() const { return _questGiverIconUI; }
    engine::Ref<HOIconUI> HoIconUI() const { return _hoIconUI; }
    engine::Ref<HOCounterUI> HoCounterUI() const { return _hoCounterUI; }
    engine::Ref<HintIconUI> HintIcon() const { return _hintIcon; }
    void SetQuest(HOQuest& quest);

    void OnFoundAllHOs();
    void Bounce() { _bounceAnimation->Restart(); }
    void ShowHintIcon(bool show);

    void HideQuestGiverWithDelay();
    void HideQuestGiver();
    void ShowQuestGiver();
    void TransitionPlayerToQuestGiverMarker() const;

protected:
    void OnCreated() override { HideQuestGiverWithDelay(); }
    void OnStarted() override { MakePortraitLeadToGiver(); }

private:
    void MakePortraitLeadToGiver();
    engine::Tween ScaleParts(float portraitScale, float compactScale, float seconds);

    engine::Ref<HOQuest> _quest;
    engine::Ref<::QuestGiverIconUI> _questGiverIconUI;
    engine::Ref<HOIconUI> _hoIconUI;
    engine::Ref<HOCounterUI> _hoCounterUI;
    engine::Ref<HintIconUI> _hintIcon;
    engine::Ref<engine::TweenAnimation> _bounceAnimation;
    /// All but the portrait.
    engine::Ref<engine::SceneObject> _smallIconPanel;
    /// Its scale while the portrait shows.
    float _detailViewScale = 1;

    float _timeBeforeHidingQuestGiver = 0;
    /// The seconds that the portrait takes to unfold.
    float _questGiverShowScaleSpeed = 0.7F;
    engine::Tween _hideQuestGiverDelayedTween;
    engine::Tween _hideQuestGiverTween;
    engine::Tween _showQuestGiverTween;
};
