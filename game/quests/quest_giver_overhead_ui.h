#pragma once

#include "engine/animation/animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

/// The badge over a giver's head: what it wants, and how many are still to find.
class QuestGiverOverheadUI : public engine::Component {
public:
    static void Describe(engine::Type<QuestGiverOverheadUI>& type);

    /// Works before the creation step: a restore may reach a giver that has not been woken yet.
    void ShowHOAndCount(engine::AssetRef<engine::Sprite> icon, int count);
    void SetCount(int count);

protected:
    void OnCreated() override { ClearOnce(); }

private:
    void ClearOnce();

    engine::Ref<engine::SpriteRenderer> _hoIcon;
    engine::Ref<engine::Text> _hoCount;
    /// Optional. Shown at a count of 0, which alone does not tell the player to come back.
    engine::Ref<engine::SceneObject> _allFoundMark;
    engine::Ref<engine::Animation> _missionActiveAnimation;
    engine::AssetRef<engine::AnimationClip> _missionAnimationClip;
    /// Every icon is drawn at this size.
    std::optional<engine::Vec2> _sizeOnStart;
};
