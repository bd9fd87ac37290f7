#pragma once

#include "engine/audio/sound_event_ref.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

class HOQuest;

/// One kind of thing to find. Two objects are of a kind when they name the same asset.
class HiddenObjectType : public engine::DataAsset {
public:
    static void Describe(engine::Type<HiddenObjectType>& type);

    engine::AssetRef<engine::Sprite> UIIcon;
    engine::SoundEventRef PickupSound;
};

/// Marks a child that flies off with its hidden object. The other children end at the tap.
class IgnoreChildDelete : public engine::Component {};

/// A thing to find in a painting. Its hotspot's click is bound to `PickUp`.
class HiddenObject : public engine::Component {
public:
    static void Describe(engine::Type<HiddenObject>& type);

    /// Those of the kind on and below the object, inactive ones included.
    static std::vector<engine::Ref<HiddenObject>> FindBelow(const engine::SceneObject& root,
                                                            const engine::AssetRef<HiddenObjectType>& kind);

    const engine::AssetRef<HiddenObjectType>& Type() const { return _type; }
    void SetQuest(HOQuest& quest);
    void SetTappable(bool tappable) const;

    /// Sends it flying into its quest's icon, where it is counted.
    void PickUp();

private:
    void LiftOutOfPainting() const;
    void Land();

    engine::AssetRef<HiddenObjectType> _type;
    engine::Ref<HOQuest> _hoQuest;
};
