/*
 * Takes a tapped object out of its painting, flies it to its quest's icon and has the quest count
 * it there. `SetQuest` must have come first, since `PickUp` gives up without a quest. `PickUp`
 * strips the object, hangs it under the icon and starts the tween; when that completes, `Land`
 * reports to the quest and destroys the object.
 */
#include "game/quests/hidden_object.h"

#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/flow/game_manager.h"
#include "game/quests/ho_quest.h"
#include "game/quests/hotspot.h"

using namespace engine;
using Vesk2::GameManager;

namespace {

constexpr const char* kFlightSortingLayer = "HUD";
constexpr int kFlightSortingOrder = 100;

} // namespace

void HiddenObjectType::Describe(Type<HiddenObjectType>& type)
{
    type.Field("UIIcon", &HiddenObjectType::UIIcon).Field("PickupSound", &HiddenObjectType::PickupSound);
}

void HiddenObject::Describe(engine::Type<HiddenObject>& type)
{
    type.Field("_type", &HiddenObject::_type).Operation("PickUp", &HiddenObject::PickUp);
}

std::vector<Ref<HiddenObject>> HiddenObject::FindBelow(const SceneObject& root, const AssetRef<HiddenObjectType>& kind)
{
    std::vector<Ref<HiddenObject>> objects = root.GetComponentsInChildren<HiddenObject>(Search::IncludeInactive);
    std::erase_if(objects, [&kind](const Ref<HiddenObject>& object) { return object->_type != kind; });
    return objects;
}

void HiddenObject::SetQuest(HOQuest& quest)
{
    _hoQuest = quest;
}

void HiddenObject::SetTappable(bool tappable) const
{
    // Needs a `Hotspot` on the same object, as the result is used unchecked.
    GetComponent<Hotspot>()->SetOn(tappable);
}

void HiddenObject::PickUp()
{
    const GameManager& game = *GameManager::instance();
    const Ref<HOIconUI> icon = _hoQuest ? _hoQuest->HoUIIconUI() : nullptr;
    // The quest has no icon until its panel is spawned, so an earlier tap does nothing.
    if (!icon || !game.AllowGameplayInput())
        return;

    LiftOutOfPainting();
    // Keeping the world position avoids a jump; the tween to local zero then ends at the icon's
    // origin.
    Owner().SetParent(icon->Owner(), Keep::World);
    Tweens::LocalMove(Owner(), Vec3(0), game.PickupAnimSpecs.duration)
        .SetSpeedBased(game.PickupAnimSpecs.useDurationAsSpeed)
        .SetEase(game.PickupAnimSpecs.easeType)
        .OnComplete(*this, [this] { Land(); });
    AudioManager::instance()->TriggerOneShotEvent(_type->PickupSound);
}

void HiddenObject::LiftOutOfPainting() const
{
    for (const Ref<SpriteMask>& mask : Owner().GetComponentsInChildren<SpriteMask>())
        mask->SetEnabled(false);
    // Detaching a child changes the list of children, so the loop walks a copy.
    for (const Ref<SceneObject>& child : Owner().CopyChildren()) {
        if (!child->GetComponent<IgnoreChildDelete>()) {
            child->SetParent(nullptr);
            child->Destroy();
        }
    }
    if (const Ref<SortingGroup> group = GetComponent<SortingGroup>())
        group->SetSortingLayer(kFlightSortingLayer);
    // A sprite drawn only inside a mask would vanish during the flight, so the masking is lifted.
    Owner().ForEachComponentInChildren<SpriteRenderer>(Search::ActiveOnly, [](SpriteRenderer& sprite) {
        sprite.SetMaskInteraction(MaskInteraction::None);
        sprite.SetSortingLayer(kFlightSortingLayer);
        sprite.SetSortingOrder(kFlightSortingOrder);
    });
}

void HiddenObject::Land()
{
    // A second tap started a second flight, which must not count it again.
    Tweens::KillAll(Owner());
    Owner().SetActive(false);
    // Comes before `Destroy`, because the quest still reads the object's reference id.
    _hoQuest->OnPickup(*this);
    Owner().Destroy();
}
