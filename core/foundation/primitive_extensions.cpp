#include "core/foundation/primitive_extensions.h"

#include "core/foundation/string_extensions.h"

#include <charconv>

namespace Brackenloft::Extensions::PrimitiveExtensions::detail {
namespace {

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number parsed{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc() || stop != end)
        return false;
    value = parsed;
    return true;
}

} // namespace

bool Parse(std::string_view text, int& value)
{
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, float& value)
{
    return ParseNumber(text, value);
}

bool Parse(std::string_view text, bool& value)
{
    const std::string word = Core::StringExtensions::ToLower(Trim(text));
    if (word != "true" && word != "false")
        return false;
    value = word == "true";
    return true;
}

bool Parse(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

} // namespace Brackenloft::Extensions::PrimitiveExtensions::detail
