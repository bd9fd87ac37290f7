#pragma once

#include "engine/render/sprite_shapes.h"
#include "engine/scene/component.h"

namespace engine {

/// An unseen shape, inside or outside of which sprites that interact with masks show.
/// Under a sorting group it affects only that group's sprites.
class SpriteMask : public Component {
public:
    static void Describe(Type<SpriteMask>& type);

    SpriteMask();

    void SetSprite(AssetRef<Sprite> sprite) { _sprite = std::move(sprite); }

    /// Adds nothing when it is out of view.
    void Draw(DrawList& list) const;

protected:
    void OnEnabled() override;

private:
    AssetRef<Sprite> _sprite;
    Material _material;
};

} // namespace engine
