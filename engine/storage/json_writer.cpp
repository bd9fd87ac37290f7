#include "engine/storage/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// The digits of a number, without leading or trailing zeros, and the power of ten that they are to be multiplied by.
struct Decimal {
    std::string digits;
    int scale = 0;

    /// As a whole number and its power of ten: 15e-1.
    std::string Scaled() const { return fmt::format("{}e{}", digits, scale); }

    /// After its first digit: 1.5e3.
    std::string Scientific() const
    {
        const int exponent = scale + static_cast<int>(digits.size()) - 1;
        const std::string rest = digits.size() > 1 ? "." + digits.substr(1) : "";
        return fmt::format("{}{}e{}", digits[0], rest, exponent);
    }

    /// With its point and at least one digit on each side of it, so that it reads back as no whole number: 1500.0.
    std::string Fixed() const
    {
        const int beforePoint = static_cast<int>(digits.size()) + scale;
        if (scale >= 0)
            return digits + std::string(scale, '0') + ".0";
        if (beforePoint > 0)
            return digits.substr(0, beforePoint) + "." + digits.substr(beforePoint);
        return "0." + std::string(-beforePoint, '0') + digits;
    }
};

/// The fewest digits that come back as the same number.
Decimal ShortestDecimal(double magnitude)
{
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), magnitude, std::chars_format::scientific).ptr;
    const std::string_view shortest(text.data(), end);
    const size_t exponentAt = shortest.find('e');
    Decimal decimal;
    std::copy_if(shortest.begin(), shortest.begin() + exponentAt, std::back_inserter(decimal.digits),
                 [](char letter) { return letter != '.'; });
    const std::string_view exponent = shortest.substr(exponentAt + (shortest[exponentAt + 1] == '+' ? 2 : 1));
    std::from_chars(exponent.begin(), exponent.end(), decimal.scale);
    decimal.scale -= static_cast<int>(decimal.digits.size()) - 1;
    return decimal;
}

/// No text that reads as this number is shorter, so that a file never grows by being read and written again.
std::string ShortestText(double number)
{
    // As JSON has no infinity, the library wrote it as null.
    if (!std::isfinite(number))
        return "null";
    const Decimal decimal = ShortestDecimal(std::abs(number));
    const std::string forms[] = {decimal.Fixed(), decimal.Scientific(), decimal.Scaled()};
    const auto shortest =
        std::min_element(std::begin(forms), std::end(forms),
                         [](const std::string& one, const std::string& other) { return one.size() < other.size(); });
    return (std::signbit(number) ? "-" : "") + *shortest;
}

/// Compact, and with no number longer than it need be, so that no value takes more room than the text it was read
/// from: whatever was small enough to read is small enough to write.
class Writer {
public:
    explicit Writer(std::string& text) : _text(text) {}

    void operator()(std::monostate /*null*/) const { _text += "null"; }
    void operator()(bool value) const { _text += value ? "true" : "false"; }
    void operator()(int64_t value) const { fmt::format_to(std::back_inserter(_text), "{}", value); }
    void operator()(double value) const { _text += ShortestText(value); }

    /// Text that is no UTF-8 is written with replacement characters.
    void operator()(const std::string& value) const
    {
        _text += Document(value).dump(-1, ' ', false, Document::error_handler_t::replace);
    }

    void operator()(const Json::List& items) const
    {
        _text += '[';
        for (const Json& item : items) {
            if (&item != &items.front())
                _text += ',';
            std::visit(*this, item.Held());
        }
        _text += ']';
    }

    void operator()(const Json::Members& members) const
    {
        _text += '{';
        for (const JsonMember& member : members) {
            if (&member != &members.front())
                _text += ',';
            (*this)(member.key);
            _text += ':';
            std::visit(*this, member.value.Held());
        }
        _text += '}';
    }

private:
    std::string& _text;
};

} // namespace

std::string Json::ToText() const
{
    std::string text;
    std::visit(Writer(text), _value);
    return text;
}

} // namespace engine
