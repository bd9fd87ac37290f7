/*
 * Fits a box collider, once at creation, to the joint world bounds of a set of sprites, and can
 * lift another object by the height of the box's top.
 */
#include "game/quests/tap_area.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

using namespace engine;

namespace {

Rect WorldAreaOf(const SceneObject& pictures)
{
    std::optional<Rect> area;
    pictures.ForEachComponentInChildren<SpriteRenderer>(Search::ActiveOnly, [&area](const SpriteRenderer& sprite) {
        const Bounds bounds = sprite.WorldBounds();
        const Vec2 min = bounds.Min();
        const Vec2 max = bounds.Max();
        area = area ? Rect::FromCorners(glm::min(area->Min(), min), glm::max(area->Max(), max))
                    : Rect::FromCorners(min, max);
    });
    // Without an active sprite the area shrinks to a point at the object's position, and the
    // collider gets its size from _minSize alone.
    return area.value_or(Rect::FromCorners(pictures.Position(), pictures.Position()));
}

} // namespace

void TapArea::Describe(Type<TapArea>& type)
{
    type.Base<BoxCollider2D>()
        .Field("_pictures", &TapArea::_pictures)
        .Field("_minSize", &TapArea::_minSize)
        .Field("_onTop", &TapArea::_onTop);
}

void TapArea::OnCreated()
{
    const Rect area = WorldAreaOf(_pictures ? *_pictures : Owner());
    SetOffset(Owner().InverseTransformPoint({area.Center(), Owner().Position().z}));
    // The area is in world units and the collider's size is local: 2 units at scale 0.5 become 4.
    // A mirrored, negative scale must not turn the size negative.
    SetSize(glm::max(area.Size(), _minSize) / glm::abs(Vec2(Owner().WorldScale())));
    if (_onTop)
        _onTop->SetPosition(_onTop->Position() + kUp * (area.Max().y - Owner().Position().y));
}
