/*
 * Draws wallpaper over the camera's rectangle with holes cut for the paintings. OnCreated adds the
 * pictures' bounds to the openings once, so paintings must be in place by then. Each Draw then has
 * PaperAround split the view into pieces free of openings, which Paper fills with tiles.
 */
#include "game/world/level/gallery_wall.h"

#include "core/cameras/camera_extensions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "game/world/level/painting.h"

using namespace engine;

void GalleryWall::Describe(Type<GalleryWall>& type)
{
    type.Base<Drawable>().Field("_paper", &GalleryWall::_paper).Field("_openings", &GalleryWall::_openings);
}

bool GalleryWall::IsSeenIn(const View& view) const
{
    // Draw uses both the paper and the camera unchecked and relies on this test.
    return _paper && view.GetCamera() != nullptr;
}

void GalleryWall::Draw(DrawList& list)
{
    PaperAround(list, CameraExtensions::GetBoundsRect(*list.GetView().GetCamera(), true, 0), _openings);
}

void GalleryWall::OnCreated()
{
    for (const Ref<Painting>& painting : World::Get().FindComponents<Painting>()) {
        if (const Ref<SpriteRenderer> picture = painting->GetComponent<SpriteRenderer>()) {
            const Bounds bounds = picture->WorldBounds();
            _openings.push_back(Rect::FromCorners(bounds.Min(), bounds.Max()));
        }
    }
}

void GalleryWall::PaperAround(DrawList& list, const Rect& area, std::span<const Rect> openings) const
{
    if (area.width <= 0 || area.height <= 0)
        return;
    // An opening that misses this area also misses every piece cut from it, so it can be dropped
    // for the whole branch.
    while (!openings.empty() && !openings.front().Overlaps(area))
        openings = openings.subspan(1);
    if (openings.empty()) {
        Paper(list, area);
        return;
    }

    // Clamping keeps the four pieces inside the area. A 10 by 10 area with an opening from (2, 2)
    // to (4, 6) leaves 20 below, 40 above, 8 left and 24 right, which is 100 less the opening's 8.
    // Where the opening reaches past an edge, that piece is empty and is dropped on entry.
    const Vec2 min = glm::max(area.Min(), openings.front().Min());
    const Vec2 max = glm::min(area.Max(), openings.front().Max());
    const Rect below = Rect::FromCorners(area.Min(), {area.Max().x, min.y});
    const Rect above = Rect::FromCorners({area.x, max.y}, area.Max());
    const Rect left = Rect::FromCorners({area.x, min.y}, {min.x, max.y});
    const Rect right = Rect::FromCorners({max.x, min.y}, {area.Max().x, max.y});
    for (const Rect& side : {below, above, left, right})
        PaperAround(list, side, openings.subspan(1));
}

/// Whole tiles, counted from the world's origin and then cut to size, so that the pattern runs on from piece to piece.
void GalleryWall::Paper(DrawList& list, const Rect& area) const
{
    const Vec2 tile = _paper->WorldSize();
    // With tiles 2 wide, an area from x 3 to 7 gets tiles from 2 to 8, clipped back to 3 and 7.
    const Rect tiles = Rect::FromCorners(glm::floor(area.Min() / tile) * tile, glm::ceil(area.Max() / tile) * tile);
    AddSprite(list, {.clip = area}, Mat4(1), *_paper, {tiles, SpriteDrawMode::Tiled, 1 / _paper->PixelsPerUnit()});
}
