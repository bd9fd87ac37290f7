#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite_shapes.h"

namespace engine {

/// Draws a sprite in its object's xy plane, with the pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const AssetRef<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(AssetRef<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }

    /// What a sliced or tiled sprite covers, in local units; the sprite's own size until one is set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    MaskInteraction GetMaskInteraction() const override { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;
    void OnValidate() override;

private:
    Rect Area() const;
    Mat4 FlippedToWorld() const;
    Vec2 PlaceOfRigParent() const;

    AssetRef<Sprite> _sprite;
    Color _color = kWhite;
    bool _flipX = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    bool _fillCenter = true;
    std::optional<Vec2> _size;
    MaskInteraction _maskInteraction = MaskInteraction::None;
    bool _inPlace = false;
};

} // namespace engine
