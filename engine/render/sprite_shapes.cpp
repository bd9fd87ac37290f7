/*
 * Turns a sprite and a rectangle into quads. A simple sprite is one quad; otherwise each axis is
 * cut into three bands, and each pair of a row and a column gives a cell, which is filled with one
 * or more tiles. Positions and texture coordinates are worked out per axis and meet only when a
 * quad is added.
 */
#include "engine/render/sprite_shapes.h"

namespace engine {
namespace {

/// Keeps a tiny tile from flooding the draw list; the tiles grow instead.
constexpr float kMostTilesAcross = 256;

/// A stretch of one axis, and the stretch of the texture that it shows.
struct Band {
    float start = 0;
    float length = 0;
    float uvStart = 0;
    float uvLength = 0;
    /// The length after which the texture starts again; 0 stretches it.
    float period = 0;
};

using Bands = std::array<Band, 3>;

/// The two borders and the middle. Borders that have no room shrink alike.
Bands Slice(const Sprite& sprite, const SpriteShape& shape, int axis)
{
    const auto pixels = static_cast<float>(sprite.Size()[axis]);
    const Vec2 border(sprite.Border()[axis], sprite.Border()[axis + 2]);
    const float start = shape.area.Min()[axis];
    const float length = shape.area.Size()[axis];

    Vec2 ends = border * shape.unitsPerPixel;
    // With borders of 0.1 each on a length of 0.1, both halve to 0.05 and the middle gets nothing.
    // The texture coordinates stay, so a shrunk border still shows all of its pixels.
    if (ends.x + ends.y > length)
        ends *= length / (ends.x + ends.y);
    const Vec2 uvEnds = border / pixels;
    const float middle = length - ends.x - ends.y;
    // 100 pixels with borders of 10 and 20, at 0.01 units each, give a tile of 0.7. The second
    // operand also keeps the period above 0 when the borders use up all the pixels.
    const float tile = std::max((pixels - border.x - border.y) * shape.unitsPerPixel, middle / kMostTilesAcross);
    return {
        {{start, ends.x, 0, uvEnds.x},
         {start + ends.x, middle, uvEnds.x, 1 - uvEnds.x - uvEnds.y, shape.mode == SpriteDrawMode::Tiled ? tile : 0},
         {start + length - ends.y, ends.y, 1 - uvEnds.y, uvEnds.y}}};
}

template <class Visit>
void ForEachTile(const Band& band, Visit visit)
{
    // Borders of no width end here and add no quads. The test also keeps NaN and infinity from
    // reaching the cast to `int`.
    if (!(band.length > 0) || !std::isfinite(band.length))
        return;
    const float period = band.period > 0 ? band.period : band.length;
    const auto count = static_cast<int>(std::ceil(band.length / period));
    for (int i = 0; i < count; ++i) {
        const float offset = period * static_cast<float>(i);
        // The last tile is cut, and its texture with it: a length of 2.7 with a period of 0.7
        // gives four tiles, the last 0.6 long.
        const float length = std::min(period, band.length - offset);
        visit(Band{band.start + offset, length, band.uvStart, band.uvLength * length / period});
    }
}

} // namespace

void AddSprite(DrawList& list, DrawState state, const Mat4& localToWorld, const Sprite& sprite,
               const SpriteShape& shape)
{
    state.texture = &sprite;
    if (shape.mode == SpriteDrawMode::Simple) {
        list.AddQuad(state, localToWorld, shape.area, kWholeTexture, shape.color);
        return;
    }

    const Bands columns = Slice(sprite, shape, 0);
    const Bands rows = Slice(sprite, shape, 1);
    list.BeginSlices();
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            // The middle cell is recognised by address, as the loops run over references into both
            // arrays.
            if (!shape.fillsCenter && &row == &rows[1] && &column == &columns[1])
                continue;
            ForEachTile(row, [&](const Band& y) {
                ForEachTile(column, [&](const Band& x) {
                    const Rect area{x.start, y.start, x.length, y.length};
                    list.AddQuad(state, localToWorld, area, {x.uvStart, y.uvStart, x.uvLength, y.uvLength},
                                 shape.color);
                });
            });
        }
    }
    list.EndSlices();
}

} // namespace engine
