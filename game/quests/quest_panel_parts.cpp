/*
 * Gives a quest's panel its small parts: a portrait button whose action can be exchanged, a
 * picture that can be enlarged for a time, and a counter.
 */
#include "game/quests/quest_panel_parts.h"

#include "engine/ui/rect_transform.h"

using namespace engine;

void QuestGiverIconUI::Describe(Type<QuestGiverIconUI>& type)
{
    type.Field("_image", &QuestGiverIconUI::_image).Field("_button", &QuestGiverIconUI::_button);
}

void QuestGiverIconUI::SetIconClickAction(std::function<void()> action)
{
    // The old handlers go first, so setting an action twice leaves one handler, and an empty
    // function leaves none.
    _button->onClick.RemoveAll();
    if (action)
        _button->onClick.Add(*this, std::move(action));
}

void HOIconUI::Describe(Type<HOIconUI>& type)
{
    type.Field("_pickupAnim", &HOIconUI::_pickupAnim)
        .Field("_image", &HOIconUI::_image)
        .Field("_previewScale", &HOIconUI::_previewScale)
        .Field("_previewDuration", &HOIconUI::_previewDuration)
        .Operation("ShowZoomed", &HOIconUI::ShowZoomed);
}

void HOIconUI::ShowZoomed()
{
    Owner().SetLocalScale(Vec3(_previewScale));
    // A call during a preview drops the running timer, so the enlarged view lasts its full time
    // from the latest call.
    _tweener.Kill();
    _tweener = Tweens::Delay(*this, _previewDuration, [this] { Owner().SetLocalScale(_startScale); });
    _tweener.OnUpdate(*this, [this] { Layout::RebuildNow(RectTransform::Of(Owner())); });
}

void HOCounterUI::Describe(Type<HOCounterUI>& type)
{
    type.Field("_text", &HOCounterUI::_text).Field("_pickupAnim", &HOCounterUI::_pickupAnim);
}

void HOCounterUI::SetCountAndPlayPickupAnim(int count)
{
    SetCount(count);
    _pickupAnim->Restart();
}
