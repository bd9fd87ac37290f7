#include "engine/text/line_breaking.h"

#include "engine/text/letters.h"

namespace engine {
namespace {

/// In ems. A box that was made as wide as its text must hold it despite rounding.
constexpr float kSlack = 0.001F;

/// The letters between two line feeds.
class Paragraph {
public:
    Paragraph(std::u32string_view letters, Font& font)
        : _letters(letters), _font(font),
          _direction(StartsRightToLeft(letters) ? TextDirection::RightToLeft : TextDirection::LeftToRight),
          _advances(letters.size())
    {
        for (const ShapedGlyph& glyph : font.Shape(letters, _direction))
            _advances[glyph.letter] += glyph.advance;
    }

    /// The longest line from that letter on that fits, which has at least one letter if any is left.
    TextLine LineFrom(size_t begin, float width) const
    {
        TextLine line{begin, FirstThatOverflows(begin, width), _direction};
        if (line.end < _letters.size())
            BackToABreak(line);
        // Letters join and kern differently at the end of a line, and each line orders its own runs.
        line.glyphs = _font.Shape(_letters.substr(begin, line.end - begin), _direction);
        for (const ShapedGlyph& glyph : line.glyphs)
            line.width += glyph.advance;
        return line;
    }

private:
    size_t FirstThatOverflows(size_t begin, float width) const
    {
        float used = 0;
        for (size_t i = begin; i < _letters.size(); ++i) {
            used += _advances[i];
            // An accent has no advance, and stays with its letter.
            if (used > width + kSlack && i > begin && _advances[i] > 0)
                return i;
        }
        return _letters.size();
    }

    void BackToABreak(TextLine& line) const
    {
        size_t end = line.end;
        while (end > line.begin && _letters[end] != ' ' && _letters[end - 1] != '-')
            --end;
        while (end > line.begin && _letters[end - 1] == ' ')
            --end;
        line.endsInsideAWord = end == line.begin;
        if (!line.endsInsideAWord)
            line.end = end;
    }

    std::u32string_view _letters;
    Font& _font;
    TextDirection _direction;
    std::vector<float> _advances;
};

} // namespace

std::vector<TextLine> BreakIntoLines(std::u32string_view text, Font& font, float width)
{
    std::vector<TextLine> lines;
    for (size_t start = 0; start <= text.size();) {
        const std::u32string_view letters = text.substr(start, text.find('\n', start) - start);
        const Paragraph paragraph(letters, font);
        for (size_t next = 0; next != std::u32string_view::npos;) {
            TextLine& line = lines.emplace_back(paragraph.LineFrom(next, width));
            next = letters.find_first_not_of(' ', line.end);
            line.begin += start;
            line.end += start;
        }
        start += letters.size() + 1;
    }
    return lines;
}

} // namespace engine
