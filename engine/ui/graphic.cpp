/*
 * Tests a rectangle for pointer hits and draws it with a material that the modifiers on its object
 * may have changed. SetMaterial marks the kept result as stale, and the next draw that is not
 * fully transparent makes it again. Draw passes that material on to AddShapes, which derived
 * classes supply.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/type.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type)
{
    type.Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_isRaycastTarget)
        .Field("material", &Graphic::_material)
        .Operation("SetColor", &Graphic::SetColor);
}

bool Graphic::IsHitAt(Vec3 worldPoint) const
{
    if (!_isRaycastTarget || !IsActiveAndEnabled())
        return false;
    // Every point falls on the origin of something that is scaled to nothing.
    const Mat4& placement = Owner().LocalToWorld();
    const bool hasArea = placement[0] != Vec4(0) && placement[1] != Vec4(0);
    return hasArea && GetRectTransform().LocalRect().Contains(Owner().InverseTransformPoint(worldPoint));
}

void Graphic::SetMaterial(AssetRef<Material> material)
{
    _material = std::move(material);
    SetMaterialDirty();
}

const AssetRef<Material>& Graphic::MaterialForRendering()
{
    // The flag is cleared before the modifiers run, so a mark made by one of them lasts until the
    // next call.
    if (std::exchange(_isMaterialDirty, false)) {
        _modifiedMaterial = GetMaterial();
        Owner().ForEachComponent<IMaterialModifier>([this](IMaterialModifier& modifier) {
            _modifiedMaterial = modifier.GetModifiedMaterial(_modifiedMaterial);
        });
    }
    return _modifiedMaterial;
}

void Graphic::Draw(DrawList& list, float alpha, const std::optional<Rect>& clip)
{
    // `_color` is left out of the shade, so AddShapes has to multiply it in.
    const Color shade = _tint.WithAlpha(_tint.a * alpha);
    if (shade.a * _color.a > 0)
        AddShapes(list, {.material = MaterialForRendering().get(), .clip = clip, .ignoresDepth = true}, shade);
}

} // namespace engine
