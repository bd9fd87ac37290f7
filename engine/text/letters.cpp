#include "engine/text/letters.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <span>

namespace engine {
namespace {

constexpr char32_t kReplacementMark = 0xFFFD;

struct Range {
    char32_t first = 0;
    char32_t last = 0;
};

constexpr Range kValid[] = {{0, 0xD7FF}, {0xE000, 0x10FFFF}};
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

struct Decoded {
    char32_t letter = kReplacementMark;
    size_t length = 1;
};

Decoded DecodeFirst(std::string_view bytes)
{
    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<uint8_t>(bytes.front());
    const size_t length = std::countl_one(lead);
    if (length == 0)
        return {lead};
    if (length == 1 || length >= kSmallestOfLength.size() || length > bytes.size())
        return {};
    char32_t letter = lead & (0xFFU >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if (std::countl_one(static_cast<uint8_t>(byte)) != 1)
            return {};
        letter = letter << 6U | (static_cast<uint8_t>(byte) & 0x3FU);
    }
    return letter >= kSmallestOfLength[length] && IsIn(kValid, letter) ? Decoded{letter, length} : Decoded();
}

} // namespace

Letters::Letters(std::string_view utf8)
{
    for (size_t offset = 0; offset < utf8.size();) {
        const auto [letter, length] = DecodeFirst(utf8.substr(offset));
        codePoints += IsIn(kControls, letter) ? U' ' : letter;
        offsets.push_back(offset);
        offset += length;
    }
    offsets.push_back(utf8.size());
}

bool ContinuesCodePoint(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string OneLineOf(std::string text, int mostBytes)
{
    std::erase_if(text, [](unsigned char byte) { return std::iscntrl(byte) != 0; });
    size_t end = std::max(mostBytes, 0);
    if (text.size() <= end)
        return text;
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
    for (const char32_t letter : paragraph)
        if (IsIn(kLeftToRight, letter) || IsIn(kRightToLeft, letter))
            return IsIn(kRightToLeft, letter);
    return false;
}

} // namespace engine
