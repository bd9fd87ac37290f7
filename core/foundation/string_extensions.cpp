/*
 * Reverses text, strips tags and lowers letters, each time building a new string and leaving the
 * input as it was.
 */
#include "core/foundation/string_extensions.h"

#include "engine/text/letters.h"

namespace Brackenloft::Core::StringExtensions {

std::string Reverse(std::string_view text)
{
    std::string reversed;
    reversed.reserve(text.size());
    // Takes one code point off the end per round. For "aé" the start steps back over the last
    // byte, both bytes of "é" are appended in order, and then "a".
    while (!text.empty()) {
        size_t start = text.size() - 1;
        while (start > 0 && engine::ContinuesCodePoint(text[start]))
            --start;
        reversed += text.substr(start);
        text = text.substr(0, start);
    }
    return reversed;
}

std::string RemoveRichTextTags(std::string_view input)
{
    std::string plain;
    size_t tagStart = std::string::npos;
    for (const char character : input) {
        // Remembers where the output stood before the tag, so that ">" can cut back to it: "a<b>c"
        // grows to "a<b>", shrinks to "a" and ends as "ac". A second "<" does not move the mark.
        if (character == '<' && tagStart == std::string::npos)
            tagStart = plain.size();
        plain += character;
        if (character == '>' && tagStart != std::string::npos)
            plain.resize(tagStart);
        // A line break drops the mark, so a "<" that was not closed on its line stays as plain
        // text.
        if (character == '>' || character == '\n')
            tagStart = std::string::npos;
    }
    return plain;
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    return lower;
}

} // namespace Brackenloft::Core::StringExtensions
