/*
 * Adds a sprite's area to a draw list as a mask, with a material of its own, and joins the shared
 * draw order's masks when enabled.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/draw_order.h"
#include "engine/scene/type.h"

namespace engine {

void SpriteMask::Describe(Type<SpriteMask>& type)
{
    type.Field("sprite", &SpriteMask::_sprite);
}

SpriteMask::SpriteMask() : _material(Shader::Find("Mask")) {}

void SpriteMask::Draw(DrawList& list) const
{
    if (!_sprite)
        return;
    // The shape lies at z 0 of its object, so the bounds are flat until they are transformed.
    const Rect area = _sprite->Area();
    const Mat4& toWorld = Owner().LocalToWorld();
    if (list.GetView().Sees(Bounds::FromCorners({area.Min(), 0}, {area.Max(), 0}).Transformed(toWorld)))
        AddSprite(list, {.material = &_material, .isMask = true}, toWorld, *_sprite, {area});
}

void SpriteMask::OnEnabled()
{
    DrawOrder::Get().masks.Add(*this);
}

} // namespace engine
