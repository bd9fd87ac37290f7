/*
 * Shows a sprite with a number, and an optional mark when the number is 0. The icon's size is read
 * once, before a sprite is set from here, and later sprites are given that size. ShowHOAndCount
 * does this clearing itself, so it may run before the creation step.
 */
#include "game/quests/quest_giver_overhead_ui.h"

#include "engine/scene/type.h"

using namespace engine;

void QuestGiverOverheadUI::Describe(Type<QuestGiverOverheadUI>& type)
{
    type.Field("_hoIcon", &QuestGiverOverheadUI::_hoIcon)
        .Field("_hoCount", &QuestGiverOverheadUI::_hoCount)
        .Field("_allFoundMark", &QuestGiverOverheadUI::_allFoundMark)
        .Field("_missionActiveAnimation", &QuestGiverOverheadUI::_missionActiveAnimation)
        .Field("_missionAnimationClip", &QuestGiverOverheadUI::_missionAnimationClip);
}

void QuestGiverOverheadUI::ShowHOAndCount(AssetRef<Sprite> icon, int count)
{
    ClearOnce();
    if (_missionActiveAnimation)
        _missionActiveAnimation->PlayClip(_missionAnimationClip);
    _hoIcon->Owner().SetActive(true);
    _hoCount->Owner().SetActive(true);
    _hoIcon->SetSprite(std::move(icon));
    _hoIcon->SetSize(*_sizeOnStart);
    SetCount(count);
}

void QuestGiverOverheadUI::SetCount(int count)
{
    _hoCount->SetText(std::to_string(count));
    if (_allFoundMark)
        _allFoundMark->SetActive(count == 0);
}

void QuestGiverOverheadUI::ClearOnce()
{
    // The stored size also tells that the clearing is done. Without this return, a creation step
    // that follows a restore would blank the badge again.
    if (_sizeOnStart)
        return;
    _sizeOnStart = _hoIcon->Size();
    _hoIcon->SetSprite(nullptr);
    _hoIcon->Owner().SetActive(false);
    _hoCount->SetText("");
    _hoCount->Owner().SetActive(false);
}
