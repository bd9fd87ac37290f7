/*
 * Decodes UTF-8 into code points that remember their bytes, and sorts letters into blanks and
 * directions by tables of inclusive ranges.
 */
#include "engine/text/letters.h"

#include "engine/base/utf8.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace engine {
namespace {

constexpr char32_t kReplacementMark = 0xFFFD;

struct Range {
    char32_t first = 0;
    char32_t last = 0;
};

// The gap at the line feed is deliberate: paragraphs are split there later.
constexpr Range kControls[] = {{0, '\n' - 1}, {'\n' + 1, 0x1F}, {0x7F, 0x9F}, {0x2028, 0x2029}};
constexpr Range kBlanks[] = {{' ', ' '}, {0xA0, 0xA0}, {0x2000, 0x200F}};
/// Latin to Armenian, and the left-to-right mark.
constexpr Range kLeftToRight[] = {{'A', 'Z'}, {'a', 'z'}, {0xC0, 0x58F}, {0x200E, 0x200E}};
/// Hebrew to Arabic, their presentation forms, and the right-to-left mark.
constexpr Range kRightToLeft[] = {{0x590, 0x8FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFC}, {0x200F, 0x200F}};

bool IsIn(std::span<const Range> ranges, char32_t letter)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [letter](Range range) { return letter >= range.first && letter <= range.last; });
}

} // namespace

Letters::Letters(std::string_view utf8)
{
    for (size_t offset = 0; offset < utf8.size();) {
        const auto [value, length] = DecodeFirstCodePoint(utf8.substr(offset));
        const char32_t letter = value.value_or(kReplacementMark);
        // Exactly one letter is added per offset, so both lists keep the same index: the bytes C3
        // A9 09 give two letters, with offsets 0, 2 and 3.
        codePoints += IsIn(kControls, letter) ? U' ' : letter;
        offsets.push_back(offset);
        offset += length;
    }
    // Gives the place after the last letter an offset too.
    offsets.push_back(utf8.size());
}

bool ContinuesCodePoint(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string OneLineOf(std::string text, int mostBytes)
{
    // Taken as unsigned, because `iscntrl` is undefined for negative values.
    std::erase_if(text, [](unsigned char byte) { return std::iscntrl(byte) != 0; });
    size_t end = std::max(mostBytes, 0);
    if (text.size() <= end)
        return text;
    // Looks at the first byte to be cut. For 61 C3 A9 and at most 2 bytes, that is A9, so the end
    // steps back to 1 and the whole letter goes.
    while (end > 0 && ContinuesCodePoint(text[end]))
        --end;
    text.resize(end);
    return text;
}

bool IsBlank(char32_t letter)
{
    return IsIn(kBlanks, letter);
}

bool StartsRightToLeft(std::u32string_view paragraph)
{
    // Digits, spaces and punctuation are in neither table and decide nothing.
    for (const char32_t letter : paragraph)
        if (IsIn(kLeftToRight, letter) || IsIn(kRightToLeft, letter))
            return IsIn(kRightToLeft, letter);
    return false;
}

} // namespace engine
