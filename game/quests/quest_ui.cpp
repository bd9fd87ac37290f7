/*
 * Folds the giver's portrait away in a quest's panel and brings it back. Creation schedules the
 * first fold, and finding everything removes the other parts and unfolds the portrait for good
 * measure of the way back. Both directions go through ScaleParts, and the stored tweens let an
 * unfolding cancel a fold that is pending or under way.
 */
#include "game/quests/quest_ui.h"

#include "engine/ui/rect_transform.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_ids.h"
#include "game/quests/quest_giver.h"
#include "game/world/avatar/player.h"

using namespace engine;

namespace {

constexpr float kFoldSeconds = 0.4F;

template <class Part>
void DestroyAndForget(Ref<Part>& part)
{
    if (part)
        part->Owner().Destroy();
    // The emptied reference is what later calls test, as ShowHintIcon does, and it lets this
    // function run twice on the same part.
    part = nullptr;
}

} // namespace

void QuestUI::Describe(Type<QuestUI>& type)
{
    type.Field("_questGiverIconUI", &QuestUI::_questGiverIconUI)
        .Field("_hoIconUI", &QuestUI::_hoIconUI)
        .Field("_hoCounterUI", &QuestUI::_hoCounterUI)
        .Field("_hintIcon", &QuestUI::_hintIcon)
        .Field("_timeBeforeHidingQuestGiver", &QuestUI::_timeBeforeHidingQuestGiver)
        .Field("_questGiverShowScaleSpeed", &QuestUI::_questGiverShowScaleSpeed)
        .Field("_bounceAnimation", &QuestUI::_bounceAnimation)
        .Field("_smallIconPanel", &QuestUI::_smallIconPanel)
        .Field("_detailViewScale", &QuestUI::_detailViewScale)
        .Operation("ShowHintIcon", &QuestUI::ShowHintIcon)
        .Operation("HideQuestGiverWithDelay", &QuestUI::HideQuestGiverWithDelay)
        .Operation("HideQuestGiver", &QuestUI::HideQuestGiver)
        .Operation("ShowQuestGiver", &QuestUI::ShowQuestGiver);
}

void QuestUI::SetQuest(HOQuest& quest)
{
    _quest = quest;
}

void QuestUI::OnFoundAllHOs()
{
    // The start step sets the same action. SetIconClickAction replaces the one before, so the
    // portrait still has a single handler.
    MakePortraitLeadToGiver();
    DestroyAndForget(_hoCounterUI);
    DestroyAndForget(_hoIconUI);
    DestroyAndForget(_hintIcon);
    ShowQuestGiver();
}

void QuestUI::ShowHintIcon(bool show)
{
    if (!_hintIcon)
        return;
    _hintIcon->Owner().SetActive(show);
    // While it was hidden, nobody told it of the paintings that were entered.
    _hintIcon->Refresh();
}

void QuestUI::HideQuestGiverWithDelay()
{
    // Repeated calls restart the wait instead of leaving several folds pending.
    _hideQuestGiverDelayedTween.Kill();
    _hideQuestGiverDelayedTween = Tweens::Delay(*this, _timeBeforeHidingQuestGiver, [this] { HideQuestGiver(); });
}

void QuestUI::HideQuestGiver()
{
    // Tweens that still run on either part are ended first, since they would work on the same
    // scales as the new ones.
    Tweens::KillAll(_questGiverIconUI->Owner());
    Tweens::KillAll(*_smallIconPanel);
    _hideQuestGiverTween = ScaleParts(0, 1, kFoldSeconds);
    AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::UI_UI_Quest_Hide);
}

void QuestUI::ShowQuestGiver()
{
    // An unfolding that is under way is left to finish, and its sound is not played again.
    if (_showQuestGiverTween.IsActive())
        return;
    // The pending timer must go as well as the running fold. If it stayed, it would fold the
    // portrait away again after it had just appeared.
    _hideQuestGiverDelayedTween.Kill();
    _hideQuestGiverTween.Kill();
    _showQuestGiverTween = ScaleParts(1, _detailViewScale, _questGiverShowScaleSpeed);
    AudioManager::instance()->TriggerOneShotEvent(SoundEventIds::UI_UI_Quest_Show);
}

// The quest must have been set by then, as the destination is read through it at the moment of the
// click.
void QuestUI::TransitionPlayerToQuestGiverMarker() const
{
    Vesk2::Player::instance()->DoScreenTransition({.destination = _quest->QuestGiver()->TeleportMarker(),
                                                   .cameraTime = 0.5F,
                                                   .blendStyle = BlendStyle::EaseInOut,
                                                   .walkInTime = 0.7F,
                                                   .walkInEase = Ease::InSine});
}

void QuestUI::MakePortraitLeadToGiver()
{
    _questGiverIconUI->SetIconClickAction([this] { TransitionPlayerToQuestGiverMarker(); });
}

/// Answers the portrait's tween.
Tween QuestUI::ScaleParts(float portraitScale, float compactScale, float seconds)
{
    Tweens::Scale(*_smallIconPanel, Vec3(compactScale), seconds);
    // Both scalings take the same time, so the layout updates tied to the portrait's tween cover
    // the compact panel too.
    return Tweens::Scale(_questGiverIconUI->Owner(), Vec3(portraitScale), seconds).OnUpdate(*this, [this] {
        RectTransform& panel = RectTransform::Of(Owner());
        Layout::RebuildNow(panel);
        // The other panels make room for it.
        Layout::MarkForRebuild(panel);
    });
}
