/*
 * Draws a sprite, or a plain quad without one, into the rectangle of its graphic. AddShapes sends
 * sliced and tiled pictures to AddSprite, while a simple one becomes a single quad whose area or
 * texture coordinates are first trimmed to fit. The native size is also the preferred size of a
 * simple picture in the layout, so a new sprite marks the layout dirty when that size differs.
 */
#include "engine/ui/image.h"

#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;

/// The middle of a rectangle, this share of it each way.
Rect Middle(const Rect& rect, Vec2 share)
{
    const Vec2 half = rect.Size() * share / 2.0F;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

/// How much of the outer shape the largest inner shape within it takes up, each way.
Vec2 ShareWithin(Vec2 inner, Vec2 outer)
{
    // An inner 200 by 100 in an outer 100 by 100 gives ratios 2 and 1, and dividing by the larger
    // gives shares 1 and 0.5.
    const Vec2 ratios = inner / outer;
    return ratios / std::max(ratios.x, ratios.y);
}

} // namespace

void Image::Describe(Type<Image>& type)
{
    type.Base<Graphic>()
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Field("drawMode", &Image::_drawMode)
        .Field("fit", &Image::_fit)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Field("sliceScale", &Image::_sliceScale)
        .Field("fillCenter", &Image::_fillsCenter)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(AssetRef<Sprite> sprite)
{
    const Vec2 formerSize = NativeSize();
    _sprite = std::move(sprite);
    if (NativeSize() != formerSize)
        SetLayoutDirty();
}

Vec2 Image::NativeSize() const
{
    return _sprite ? _sprite->WorldSize() * kCanvasUnitsPerWorldUnit : Vec2(0);
}

LayoutSizes Image::WantedSizes(LayoutAxis axis) const
{
    // A sliced or tiled picture is a backdrop, and takes whatever size it is given.
    return DrawMode() == SpriteDrawMode::Simple ? LayoutSizes{.preferred = Along(NativeSize(), axis)} : LayoutSizes();
}

void Image::OnValidate()
{
    Graphic::OnValidate();
    RectTransform& rect = GetRectTransform();
    if (rect.SizeDelta() == Vec2(0) && rect.AnchorMin() == rect.AnchorMax())
        rect.SetSizeDelta(NativeSize());
}

SpriteDrawMode Image::DrawMode() const
{
    if (!_sprite)
        return SpriteDrawMode::Simple;
    return _drawMode.value_or(_sprite->Border() != Vec4(0) ? SpriteDrawMode::Sliced : SpriteDrawMode::Simple);
}

float Image::UnitsPerPixel() const
{
    // Needs a sprite, which holds where AddShapes calls it, as DrawMode gives Simple when there is
    // none.
    return _sliceScale * kCanvasUnitsPerWorldUnit / _sprite->PixelsPerUnit();
}

void Image::AddShapes(DrawList& list, DrawState state, Color shade)
{
    Rect area = GetRectTransform().LocalRect();
    // An empty area must not go further, since ShareWithin would divide by zero.
    if (area.width * area.height * _fillAmount <= 0)
        return;
    const Color color = GetColor() * shade;
    if (DrawMode() != SpriteDrawMode::Simple) {
        area.width *= _fillAmount;
        AddSprite(list, state, Owner().LocalToWorld(), *_sprite,
                  {area, DrawMode(), UnitsPerPixel(), _fillsCenter, color});
        return;
    }

    const Vec2 shape = _sprite ? NativeSize() : Vec2(1);
    Rect uv = kWholeTexture;
    if (_fit == ImageFit::Keep)
        area = Middle(area, ShareWithin(shape, area.Size()));
    else if (_fit == ImageFit::Cover)
        uv = Middle(uv, ShareWithin(area.Size(), shape));
    // Both are cut after the fit and by the same share, so a half-filled picture shows its left
    // half without being squeezed.
    area.width *= _fillAmount;
    uv.width *= _fillAmount;
    state.texture = _sprite.get();
    list.AddQuad(state, Owner().LocalToWorld(), area, uv, color);
}

} // namespace engine
