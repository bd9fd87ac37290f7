#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

/// The first code point of some bytes of UTF-8, and how many bytes it takes.
struct CodePoint {
    /// None where the bytes do not begin a code point: a lone continuation byte, a sequence cut short or too long, a
    /// surrogate, or a value above U+10FFFF. Such a start takes one byte.
    std::optional<char32_t> value;
    size_t length = 1;
};

/// The bytes must not be empty.
CodePoint DecodeFirstCodePoint(std::string_view bytes);

} // namespace engine
