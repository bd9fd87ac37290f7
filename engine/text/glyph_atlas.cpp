#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Clear pixels round each glyph, so that its edges stay soft when it is turned or stretched.
constexpr int kMargin = 1;
/// Sizes are rounded to this many steps a pixel, so that text that grows does not make new glyphs in every frame.
constexpr float kSizeSteps = 4;
/// Below this size, letters that start on whole pixels only would be spaced unevenly.
constexpr float kSmallText = 40;
constexpr float kShiftSteps = 4;

float RoundToSteps(float value, float steps)
{
    return std::round(value * steps) / steps;
}

} // namespace

GlyphQuad GlyphAtlas::Place(const Typeface& typeface, unsigned glyph, float pixelsPerEm, Vec2 pen)
{
    const float x = RoundToSteps(pen.x, pixelsPerEm < kSmallText ? kShiftSteps : 1);
    const Key key{&typeface, glyph, RoundToSteps(pixelsPerEm, kSizeSteps), x - std::floor(x)};
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew)
        entry->second = Add(typeface.Draw(glyph, key.pixelsPerEm, key.shift));
    GlyphQuad quad = entry->second;
    quad.area.x += std::floor(x);
    quad.area.y += std::round(pen.y);
    return quad;
}

void GlyphAtlas::TurnPage()
{
    _page = MakeAsset<Texture>(Vec2Int(kPageSide), TextureFormat::Alpha8);
    _glyphs.clear();
    _next = {};
    _rowHeight = 0;
    _hasOverflowed = false;
}

GlyphQuad GlyphAtlas::Add(const GlyphPicture& picture)
{
    if (picture.coverage.empty())
        return {};
    const Vec2Int size = picture.size + 2 * kMargin;
    const std::optional<Vec2Int> corner = FindRoom(size);
    if (!corner) {
        _hasOverflowed = true;
        return {};
    }
    const std::span<uint8_t> pixels = _page->EditRawData({*corner, *corner + size});
    for (ptrdiff_t row = 0; row < picture.size.y; ++row)
        std::copy_n(picture.coverage.begin() + row * picture.size.x, picture.size.x,
                    pixels.begin() + (corner->y + kMargin + row) * kPageSide + corner->x + kMargin);
    _page->Apply();

    const Vec2Int fromPen = picture.offset - kMargin;
    return {Rect::FromCorners(fromPen, fromPen + size),
            Rect::FromCorners(Vec2(*corner) / Vec2(kPageSide), Vec2(*corner + size) / Vec2(kPageSide))};
}

std::optional<Vec2Int> GlyphAtlas::FindRoom(Vec2Int size)
{
    if (_next.x + size.x > kPageSide) {
        _next = {0, _next.y + _rowHeight};
        _rowHeight = 0;
    }
    if (size.x > kPageSide || _next.y + size.y > kPageSide)
        return std::nullopt;
    const Vec2Int corner = _next;
    _next.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return corner;
}

} // namespace engine
