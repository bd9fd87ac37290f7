#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

/// How a sprite fills a rectangle: stretched whole, or with its borders kept and the rest stretched or repeated.
enum class SpriteDrawMode { Simple, Sliced, Tiled };

struct SpriteShape {
    Rect area;
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    /// The size of one of the sprite's pixels in the units of `area`, for borders and tiles.
    float unitsPerPixel = 1;
    bool fillsCenter = true;
    Color color = kWhite;
};

/// Adds the quads of a sprite, which takes the place of the state's texture.
void AddSprite(DrawList& list, DrawState state, const Mat4& localToWorld, const Sprite& sprite,
               const SpriteShape& shape);

} // namespace engine
