#pragma once

#include "engine/text/font.h"

namespace engine {

struct TextLine {
    /// Its letters in the whole text. The line feed or the spaces at which it was broken belong to no line.
    size_t begin = 0;
    size_t end = 0;
    TextDirection direction = TextDirection::LeftToRight;
    bool endsInsideAWord = false;
    std::vector<ShapedGlyph> glyphs;
    /// In ems.
    float width = 0;
};

/// Breaks at line feeds and wherever the next word would pass `width` ems. Even an empty text has one line.
std::vector<TextLine> BreakIntoLines(std::u32string_view text, Font& font, float width);

} // namespace engine
