#pragma once

#include "engine/text/typeface.h"

#include <map>

namespace engine {

enum class TextDirection { LeftToRight, RightToLeft };

/// Lengths are in ems.
struct ShapedGlyph {
    const Typeface* typeface = nullptr;
    float scale = 1;
    unsigned index = 0;
    /// The first of the letters that it shows.
    size_t letter = 0;
    Vec2 offset{};
    float advance = 0;
};

/// A list of typefaces. Each letter is set in the first one that has it.
class Font : public DataAsset {
public:
    static void Describe(Type<Font>& type);

    /// The font of text that names none: `fonts/default`. When that cannot be used, once said in the log, a font
    /// without typefaces, which shows nothing.
    static AssetRef<Font> Default();

    void OnLoaded() override;

    /// The glyphs of one line, from left to right. Good until the next call.
    const std::vector<ShapedGlyph>& Shape(std::u32string_view letters, TextDirection direction);

private:
    struct Choice {
        static void Describe(Type<Choice>& type);

        AssetRef<Typeface> typeface;
        /// Evens out typefaces that look larger or smaller at the same size.
        float scale = 1;
    };

    std::vector<const Choice*> ChooseTypefaces(std::u32string_view letters) const;
    std::vector<ShapedGlyph> ShapeAfresh(std::u32string_view letters, TextDirection direction) const;

    std::vector<Choice> _choices;
    /// Shaping is slow and the same at every size, and text that shrinks to fit asks for a line many times.
    std::map<std::pair<std::u32string, TextDirection>, std::vector<ShapedGlyph>> _shaped;
};

} // namespace engine
