/*
 * Draws one sprite with its object's transform. The bounds and the quads use the same area and the
 * same mirrored matrix, so they agree. On validation, a sprite that is in place also takes its
 * object's position and its usual order from its sheet.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/type.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type)
{
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Property(
            "alpha", [](const SpriteRenderer& self) { return self._color.a; },
            [](SpriteRenderer& self, float alpha) { self._color.a = alpha; })
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("drawMode", &SpriteRenderer::_drawMode)
        .Field("fillCenter", &SpriteRenderer::_fillCenter)
        .Property("size", &SpriteRenderer::Size, &SpriteRenderer::SetSize)
        .Field("maskInteraction", &SpriteRenderer::_maskInteraction)
        .Field("inPlace", &SpriteRenderer::_inPlace)
        .Operation("SetSprite", &SpriteRenderer::SetSprite)
        .Operation("SetColor", &SpriteRenderer::SetColor)
        .Operation("SetFlipX", &SpriteRenderer::SetFlipX);
}

Vec2 SpriteRenderer::Size() const
{
    return _size.value_or(_sprite ? _sprite->WorldSize() : Vec2(1));
}

Bounds SpriteRenderer::WorldBounds() const
{
    // `Area` reads the sprite, so without one the bounds shrink to a point.
    const Rect area = _sprite ? Area() : Rect();
    // A size that was set may be negative, but the half extents must not be.
    return Bounds{{area.Center(), 0}, {glm::abs(area.Size()) / 2.0F, 0}}.Transformed(FlippedToWorld());
}

void SpriteRenderer::Draw(DrawList& list)
{
    if (!_sprite || MaterialAt(0) == nullptr)
        return;
    AddSprite(list, {.material = MaterialAt(0), .maskInteraction = _maskInteraction}, FlippedToWorld(), *_sprite,
              {Area(), _drawMode, 1 / _sprite->PixelsPerUnit(), _fillCenter, _color});
}

void SpriteRenderer::OnValidate()
{
    if (!_inPlace || !_sprite)
        return;
    // Places count from the sheet's origin, but the object needs an offset from its parent: a part
    // at (3, 2) below one at (1, 2) goes to (2, 0). Its z is kept.
    Owner().SetLocalPosition({_sprite->Place() - PlaceOfRigParent(), Owner().LocalPosition().z});
    SetUsualOrder(_sprite->Order());
}

Rect SpriteRenderer::Area() const
{
    return _drawMode == SpriteDrawMode::Simple ? _sprite->Area() : _sprite->AreaAtSize(Size());
}

Mat4 SpriteRenderer::FlippedToWorld() const
{
    Mat4 toWorld = Owner().LocalToWorld();
    // Only the x axis turns round; the translation is in the last column, so the sprite mirrors
    // about its pivot.
    if (_flipX)
        toWorld[0] = -toWorld[0];
    return toWorld;
}

Vec2 SpriteRenderer::PlaceOfRigParent() const
{
    // The nearest ancestor that is itself in place on the same sheet counts; others are passed
    // over. Without one, the place is measured from the sheet's origin.
    for (Ref<SceneObject> above = Owner().Parent(); above; above = above->Parent()) {
        const Ref<SpriteRenderer> part = above->GetComponent<SpriteRenderer>();
        if (part && part->_inPlace && part->_sprite && part->_sprite->SharesSheetWith(*_sprite))
            return part->_sprite->Place();
    }
    return Vec2(0);
}

} // namespace engine
