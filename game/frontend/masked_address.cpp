#include "game/frontend/masked_address.h"

#include "engine/text/letters.h"

#include <algorithm>
#include <cctype>
#include <charconv>

using namespace engine;

namespace {

constexpr std::string_view kAtSigns[] = {"@", "\\u0040", "%40", "&commat;"};

bool IsLetterOrDigit(char byte)
{
    // Letters beyond ASCII may be part of either half.
    return std::isalnum(static_cast<unsigned char>(byte)) != 0 || static_cast<unsigned char>(byte) >= 0x80;
}

/// What may come before the at sign, and the backslashes of the escapes that a JSON text writes there. Not what parts
/// a web address, where a name may stand at the end of a path or a query.
bool IsInName(char byte)
{
    return IsLetterOrDigit(byte) || std::string_view("!#$%'*+-^_`{|}~.\\").find(byte) != std::string_view::npos;
}

bool IsInDomain(char byte)
{
    return IsLetterOrDigit(byte) || byte == '-' || byte == '.';
}

/// As a web page may write it: "&#64;" or "&#x40;", with any number of leading zeros.
size_t NumberedAtSignLengthAt(std::string_view text, size_t place)
{
    if (text.substr(place, 2) != "&#")
        return 0;
    const bool isHexadecimal = text.substr(place + 2, 1) == "x" || text.substr(place + 2, 1) == "X";
    const char* const start = text.data() + place;
    const char* const end = text.data() + text.size();
    unsigned number = 0;
    const auto [stop, error] = std::from_chars(start + (isHexadecimal ? 3 : 2), end, number, isHexadecimal ? 16 : 10);
    const bool isAtSign = error == std::errc() && number == '@' && stop != end && *stop == ';';
    return isAtSign ? static_cast<size_t>(stop + 1 - start) : 0;
}

size_t AtSignLengthAt(std::string_view text, size_t place)
{
    for (const std::string_view sign : kAtSigns)
        if (text.substr(place, sign.size()) == sign)
            return sign.size();
    return NumberedAtSignLengthAt(text, place);
}

/// Where the name before the at sign starts, no further back than `from`. A name may be quoted, spaces and all.
size_t NameStart(std::string_view text, size_t from, size_t at)
{
    size_t start = at;
    while (start > from && IsInName(text[start - 1]))
        --start;
    if (start == at && at > from && text[at - 1] == '"') {
        const size_t quote = text.substr(0, at - 1).rfind('"');
        if (quote != std::string_view::npos && quote >= from)
            start = quote;
    }
    return start;
}

} // namespace

std::string MaskedAddress(const std::string& address)
{
    const size_t at = std::min(address.rfind('@'), address.size());
    const Letters name(std::string_view(address).substr(0, at));
    const std::string first = name.codePoints.empty() ? "" : address.substr(0, name.offsets[1]);
    return first + "…" + address.substr(at);
}

std::string MaskedAddresses(std::string_view text)
{
    std::string masked;
    size_t copied = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t sign = AtSignLengthAt(text, at);
        const size_t start = sign == 0 ? at : NameStart(text, copied, at);
        // An at sign with no name before it gives nobody away.
        if (start == at)
            continue;
        size_t end = at + sign;
        while (end < text.size() && IsInDomain(text[end]))
            ++end;
        masked.append(text.substr(copied, start - copied));
        masked += MaskedAddress(std::string(text.substr(start, at - start)) + "@" +
                                std::string(text.substr(at + sign, end - at - sign)));
        copied = end;
        at = end - 1;
    }
    return masked.append(text.substr(copied));
}
