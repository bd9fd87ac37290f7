/*
 * Shows on a button whether objects of the quest's kind are left in the active painting, and on a
 * press marks one of them or opens a popup. `Refresh` stores the answer in `_hintsLeft`, which
 * decides what a press does, while `ShowHintInScreen` searches afresh. `SetHoType` has to come
 * before the first refresh.
 */
#include "game/quests/hint_icon_ui.h"

#include "engine/localization/localization.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/game_manager.h"
#include "game/world/level/level_manager.h"

using namespace engine;
using Vesk2::GameManager;
using Vesk2::LevelManager;

void HintIconUI::Describe(Type<HintIconUI>& type)
{
    type.Field("_hintIndicatorTemplate", &HintIconUI::_hintIndicatorTemplate)
        .Field("_buttonImage", &HintIconUI::_buttonImage)
        .Field("_hintsAvailableIcon", &HintIconUI::_hintsAvailableIcon)
        .Field("_noHintsAvailableIcon", &HintIconUI::_noHintsAvailableIcon)
        .Field("_scaleOnHover", &HintIconUI::_scaleOnHover)
        .Field("_unavailableHOHintColor", &HintIconUI::_unavailableHOHintColor)
        .Operation("OnHintIconPressed_UE", &HintIconUI::OnHintIconPressed_UE);
}

void HintIconUI::Refresh()
{
    _hintsLeft = !Candidates().empty();
    _buttonImage->SetSprite(_hintsLeft ? _hintsAvailableIcon : _noHintsAvailableIcon);
}

void HintIconUI::OnHintIconPressed_UE()
{
    if (_hintsLeft)
        ShowHintInScreen();
    else
        GameManager::instance()->ShowPopupDoNothing(Translate("Popup/NoMoreHints"), Translate("Popup/Ok"));
}

void HintIconUI::ShowHintInScreen()
{
    const std::vector<Ref<HiddenObject>> candidates = Candidates();
    // Happens when the last object has gone since the latest `Refresh`; refreshing now corrects
    // the picture and the next press.
    if (candidates.empty()) {
        Log::Error("[HintIconUI::ShowHintInScreen] Didn't find any object of type {} in screen but player was able to "
                   "click the icon. HintIconUI should have been disabled",
                   _hoType->Name());
        Refresh();
        return;
    }
    // An object that is active now is preferred; failing that, the first inactive one is marked in
    // the other tint.
    const auto showing = std::find_if(candidates.begin(), candidates.end(),
                                      [](const auto& object) { return object->Owner().IsActiveInHierarchy(); });
    Mark((showing != candidates.end() ? *showing : candidates.front())->Owner());
}

Routine HintIconUI::RefreshOnceLevelIsSetUp()
{
    // Without an active painting `Candidates` is empty and the button would show that no hints are
    // left, so the first search waits.
    co_await EndOfFrame();
    co_await EndOfFrame();
    Refresh();
}

std::vector<Ref<HiddenObject>> HintIconUI::Candidates() const
{
    const Ref<Painting> painting = LevelManager::FindActivePainting();
    return painting ? HiddenObject::FindBelow(painting->Owner(), _hoType) : std::vector<Ref<HiddenObject>>();
}

void HintIconUI::Mark(const SceneObject& target) const
{
    const Ref<SceneObject> marker = _hintIndicatorTemplate->Instantiate(nullptr, [&target](SceneObject& copy) {
        copy.SetPosition(target.Position());
        // Turned like the painting, however the object itself is turned. The lookup needs no
        // check, because a candidate is found only when there is an active painting.
        copy.SetRotation(LevelManager::FindActivePainting()->Owner().Rotation());
    });
    if (const Ref<SpriteRenderer> ring = marker->GetComponent<SpriteRenderer>(); ring && !target.IsActiveInHierarchy())
        ring->SetColor(_unavailableHOHintColor);
}
