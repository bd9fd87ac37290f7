#pragma once

#include "engine/base/shapes.h"
#include "engine/text/font.h"

#include <string_view>
#include <vector>

/// Plain UTF-8 text, shaped, wrapped and turned into quads. Bytes that are not UTF-8 show as a replacement mark.
/// Each paragraph runs in the direction of its first letter. Lengths are in the caller's units, with y up.
namespace engine {

class Texture;

/// `Start` and `End` are left and right, or the reverse in a paragraph that runs right to left.
enum class HorizontalAlignment { Left, Center, Right, Start, End };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    /// Empty for the default font.
    AssetRef<Font> font;
    /// The height of an em.
    float size = 24;
    /// A factor on the usual distance between lines.
    float lineSpacing = 1;
    HorizontalAlignment horizontal = HorizontalAlignment::Start;
    VerticalAlignment vertical = VerticalAlignment::Top;
    /// Lines break between words to fit the width, and inside a word that is wider by itself.
    bool wraps = true;
};

struct GlyphQuad {
    Rect area;
    /// The texture coordinates of the area's corners.
    Rect uv;
};

/// A place between letters where a caret can stand.
struct CaretStop {
    /// How many bytes of the text come before it.
    size_t offset = 0;
    /// As high as its line, and of no width.
    Rect area;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    /// White glyphs on nothing. Texts share it, and it stays good for as long as the layout is kept.
    AssetRef<Texture> atlas;
    /// The width of the longest line and the height of all, which may be more than the box holds.
    Vec2 size{};
    /// Ascending, and never empty: the last is the end of the text.
    std::vector<CaretStop> caretStops;
};

/// `pixelScale` is how many pixels one unit covers on screen. Glyphs are made for that scale, and are sharpest when
/// the point (0, 0) falls on the corner of a pixel.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect box, float pixelScale);

struct TextMeasure {
    /// The `size` that a layout of this width has, at any pixel scale.
    Vec2 size{};
    /// A word was too wide for a line and had to be broken: text that shrinks to fit should shrink further.
    bool breaksAWord = false;
};

/// Makes no glyphs, so it is the cheap way to try sizes. The width may be infinite.
TextMeasure MeasureText(std::string_view text, const TextStyle& style, float width);

} // namespace engine
