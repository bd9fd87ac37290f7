#pragma once

#include "engine/tween/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/world/level/marker.h"

/// The giver's portrait in a quest's panel, which is a button.
class QuestGiverIconUI : public engine::Component {
public:
    static void Describe(engine::Type<QuestGiverIconUI>& type);

    void SetIcon(engine::AssetRef<engine::Sprite> portrait) { _image->SetSprite(std::move(portrait)); }
    /// In place of the one before.
    void SetIconClickAction(std::function<void()> action);

    engine::Ref<Marker> TeleportMarker;

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
};

/// The picture of what a quest asks for. Objects that are picked up fly to its pivot.
class HOIconUI : public engine::Component {
public:
    static void Describe(engine::Type<HOIconUI>& type);

    void SetIcon(engine::AssetRef<engine::Sprite> icon) { _image->SetSprite(std::move(icon)); }
    void PlayPickupAnim(int /*count*/) { _pickupAnim->Restart(); }
    /// Enlarges it for a while, for a better look.
    void ShowZoomed();

protected:
    void OnCreated() override { _startScale = Owner().LocalScale(); }

private:
    engine::Ref<engine::TweenAnimation> _pickupAnim;
    engine::Ref<engine::Image> _image;
    float _previewScale = 1;
    float _previewDuration = 3;
    engine::Vec3 _startScale{1};
    engine::Tween _tweener;
};

/// How many are still to find.
class HOCounterUI : public engine::Component {
public:
    static void Describe(engine::Type<HOCounterUI>& type);

    void SetCount(int count) { _text->SetText(std::to_string(count)); }
    void SetCountAndPlayPickupAnim(int count);

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::TweenAnimation> _pickupAnim;
};
