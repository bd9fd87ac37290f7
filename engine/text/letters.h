#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text as code points.
struct Letters {
    /// A byte that is not UTF-8 becomes the replacement mark, and a control character other than a line feed a space.
    explicit Letters(std::string_view utf8);

    std::u32string codePoints;
    /// The byte at which each one starts, and then the length of the text.
    std::vector<size_t> offsets;
};

/// Whether this byte of UTF-8 is one of the later bytes of a letter.
bool ContinuesCodePoint(char byte);

/// Without control characters, and cut between letters to at most that many bytes.
std::string OneLineOf(std::string text, int mostBytes);

/// Spaces, joiners and direction marks: what has no ink.
bool IsBlank(char32_t letter);

/// Whether the first letter that has a direction runs right to left.
bool StartsRightToLeft(std::u32string_view paragraph);

} // namespace engine
