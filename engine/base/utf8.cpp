/*
 * Decodes one code point from the front of the bytes: the lead byte gives the length, the others
 * add six bits each, and the result is checked last.
 */
#include "engine/base/utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsValid(char32_t value)
{
    return value <= kLastCodePoint && (value < kFirstSurrogate || value > kLastSurrogate);
}

} // namespace

CodePoint DecodeFirstCodePoint(std::string_view bytes)
{
    // Anything smaller takes fewer bytes, and is an overlong form.
    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<uint8_t>(bytes.front());
    // No leading ones means ASCII, a single one a continuation byte, and two to four the length of
    // the sequence.
    const size_t length = std::countl_one(lead);
    if (length == 0)
        return {lead, 1};
    if (length == 1 || length >= kSmallestOfLength.size() || length > bytes.size())
        return {};
    // For E2 82 AC the length is 3: the lead leaves 2, the next byte makes it 0x82, and the last
    // 0x20AC.
    char32_t value = lead & (0xFFU >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if (std::countl_one(static_cast<uint8_t>(byte)) != 1)
            return {};
        value = value << 6U | (static_cast<uint8_t>(byte) & 0x3FU);
    }
    if (value < kSmallestOfLength[length] || !IsValid(value))
        return {};
    return {value, length};
}

} // namespace engine
