/*
 * Lays a text out in a box: caret stops for each line, and glyph quads on an atlas page. A `Block`
 * first breaks the text and sums its size, which `MeasureText` returns as it is. `LayOutText` then
 * finds the area of each line and walks its glyphs twice, once for carets and once for quads.
 * Breaking works in ems, areas and carets in the box's units, and the atlas in pixels. The atlas
 * is shared by the texts of a run, so its page can fill up halfway through one.
 */
#include "engine/text/text_layout.h"

#include "engine/base/per_run.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/letters.h"
#include "engine/text/line_breaking.h"

namespace engine {
namespace {

// In ems, and the same for every typeface, so that a translation takes no more height than its original.
constexpr float kLineHeight = 1.25F;
constexpr float kTopToBaseline = 0.9F;

/// Larger text is stretched from glyphs of this many pixels to the em.
constexpr float kLargestGlyphs = 160;

/// A text broken into lines.
struct Block {
    Block(std::string_view text, const TextStyle& textStyle, float width) : letters(text), style(textStyle)
    {
        const AssetRef<Font> font = style.font ? style.font : Font::Default();
        // The width goes over in ems: 300 at size 20 is 15. Text that does not wrap gets endless
        // room and breaks at line feeds alone.
        lines = BreakIntoLines(letters.codePoints, *font, style.wraps ? width / style.size : INFINITY);
        for (const TextLine& line : lines)
            size.x = std::max(size.x, line.width * style.size);
        // Line spacing counts between lines only: three lines at size 20 and spacing 2 take 25 + 2
        // * 50 = 125. There is at least one line, so the subtraction cannot wrap round.
        size.y = kLineHeight * style.size + LineStep() * static_cast<float>(lines.size() - 1);
    }

    float LineStep() const { return kLineHeight * style.size * style.lineSpacing; }

    Letters letters;
    // Refers to the caller's style, which must outlive the block.
    const TextStyle& style;
    std::vector<TextLine> lines;
    Vec2 size{};
};

/// How much of the room to spare lies to the left of a line.
float ShareToTheLeft(HorizontalAlignment alignment, TextDirection direction)
{
    using enum HorizontalAlignment;
    if (alignment == Center)
        return 0.5F;
    // `Start` and `End` follow the line's own direction: in a right-to-left line `Start` puts all
    // the spare room on the left, as `Right` does.
    return alignment == Right || alignment == (direction == TextDirection::RightToLeft ? Start : End) ? 1 : 0;
}

float ShareAbove(VerticalAlignment alignment)
{
    if (alignment == VerticalAlignment::Middle)
        return 0.5F;
    return alignment == VerticalAlignment::Bottom ? 1 : 0;
}

Rect AreaOfLine(const Block& block, size_t number, Rect box)
{
    const TextLine& line = block.lines[number];
    const Vec2 size = Vec2(line.width, kLineHeight) * block.style.size;
    // A line wider than the box makes the spare room negative, so a centred one sticks out equally
    // on both sides.
    const float left = box.x + (box.width - size.x) * ShareToTheLeft(block.style.horizontal, line.direction);
    // Here y runs up, so lines are counted down from the box's upper edge.
    const float top = box.Max().y - (box.height - block.size.y) * ShareAbove(block.style.vertical);
    return {left, top - block.LineStep() * static_cast<float>(number) - size.y, size.x, size.y};
}

void AddCaretStops(const Block& block, const TextLine& line, Rect area, std::vector<CaretStop>& stops)
{
    const bool isRightToLeft = line.direction == TextDirection::RightToLeft;
    // Keyed by letter, so stops come out in the order of the text even where the glyphs run the
    // other way. The end of the line has no glyph and gets its place first.
    std::map<size_t, float> places{{line.end, isRightToLeft ? area.x : area.Max().x}};
    float pen = area.x;
    for (const ShapedGlyph& glyph : line.glyphs) {
        const size_t letter = line.begin + glyph.letter;
        // Of several glyphs for one letter, the first sets the place.
        places.try_emplace(letter, pen);
        pen += glyph.advance * block.style.size;
        // The caret before a right-to-left letter stands at its right edge, which is known only
        // once the pen has passed it.
        if (StartsRightToLeft(std::u32string_view(block.letters.codePoints).substr(letter, 1)))
            places[letter] = pen;
    }
    for (const auto& [letter, x] : places)
        stops.push_back({block.letters.offsets[letter], {x, area.y, 0, area.height}});
}

void AddGlyphs(const TextLine& line, Rect area, float size, float pixelScale, std::vector<GlyphQuad>& quads)
{
    const float pixelsPerEm = size * pixelScale;
    // The baseline is rounded once for the line, to a whole pixel: a top of 100 at size 20 and
    // scale 2 gives (100 - 18) * 2 = 164.
    Vec2 pen(area.x * pixelScale, std::round((area.Max().y - kTopToBaseline * size) * pixelScale));
    for (const ShapedGlyph& glyph : line.glyphs) {
        // Only the size is multiplied by the typeface's scale here; shaping has already put it
        // into offsets and advances.
        const GlyphQuad quad = PerRun<GlyphAtlas>().Place(*glyph.typeface, glyph.index, pixelsPerEm * glyph.scale,
                                                          pen + glyph.offset * pixelsPerEm);
        // Blanks and glyphs without room leave no quad, but the pen still moves on.
        if (quad.area.width > 0)
            quads.push_back({Rect::FromCorners(quad.area.Min() / pixelScale, quad.area.Max() / pixelScale), quad.uv});
        pen.x += glyph.advance * pixelsPerEm;
    }
}

std::vector<GlyphQuad> GlyphsOf(const Block& block, Rect box, float pixelScale)
{
    std::vector<GlyphQuad> quads;
    for (size_t i = 0; i < block.lines.size(); ++i)
        AddGlyphs(block.lines[i], AreaOfLine(block, i, box), block.style.size, pixelScale, quads);
    return quads;
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect box, float pixelScale)
{
    const Block block(text, style, box.width);
    TextLayout layout{.size = block.size};
    for (size_t i = 0; i < block.lines.size(); ++i)
        AddCaretStops(block, block.lines[i], AreaOfLine(block, i, box), layout.caretStops);

    auto& atlas = PerRun<GlyphAtlas>();
    // Also keeps a size of zero from the division below, and endless boxes from the atlas.
    const bool canBeSeen = style.size > 0 && style.size * pixelScale >= 1 && IsFinite(Vec3(box.Max(), style.size));
    if (canBeSeen) {
        // Size 100 at scale 4 would need 400 pixels to the em; the scale drops to 1.6, which gives
        // 160.
        const float glyphScale = std::min(pixelScale, kLargestGlyphs / style.size);
        layout.glyphs = GlyphsOf(block, box, glyphScale);
        // A layout holds a single page, so after a turn the whole text is placed again; quads from
        // the first try belong to the old page.
        if (atlas.HasOverflowed()) {
            atlas.TurnPage();
            layout.glyphs = GlyphsOf(block, box, glyphScale);
        }
    }
    // Taken last, so that it is the page the quads were placed on.
    layout.atlas = atlas.Page();
    return layout;
}

TextMeasure MeasureText(std::string_view text, const TextStyle& style, float width)
{
    const Block block(text, style, width);
    return {block.size, std::any_of(block.lines.begin(), block.lines.end(), std::mem_fn(&TextLine::endsInsideAWord))};
}

} // namespace engine
