#pragma once

#include "engine/base/math.h"

#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace Brackenloft::Extensions::PrimitiveExtensions {

namespace detail {

/// Each allows white space round the value, and leaves `value` alone when the text is anything else.
bool Parse(std::string_view text, int& value);
bool Parse(std::string_view text, float& value);
bool Parse(std::string_view text, bool& value);
bool Parse(std::string_view text, std::string& value);

/// A whole number stops at its type's limits.
template <class T, class Round>
T RoundToMultiple(T number, T step, Round round)
{
    if (step == 0)
        return number;
    if constexpr (std::integral<T>) {
        const double multiple = RoundToMultiple<double>(number, step, round);
        return static_cast<T>(
            std::clamp<double>(multiple, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
        return round(number / step) * step;
    }
}

} // namespace detail

/// A `roundTo` of 0 leaves the number as it is.
template <class T>
T RoundUpToNearest(T passedNumber, T roundTo)
{
    return detail::RoundToMultiple(passedNumber, roundTo, [](auto quotient) { return std::ceil(quotient); });
}

template <class T>
T RoundDownToNearest(T passedNumber, T roundTo)
{
    return detail::RoundToMultiple(passedNumber, roundTo, [](auto quotient) { return std::floor(quotient); });
}

constexpr int Flip(int value)
{
    return value == 0 ? 1 : 0;
}

constexpr int Clamp(int value, int min, int max)
{
    return engine::Clamp(value, min, max);
}

/// False for any type but a string, float, int or bool.
template <class T>
bool IsValidAsType(std::string_view input)
{
    if constexpr (requires(T value) { detail::Parse(input, value); }) {
        T value{};
        return detail::Parse(input, value);
    }
    return false;
}

/// The default value for a text that is not valid as that type.
template <class T>
T ConvertToType(std::string_view input)
{
    T value{};
    if constexpr (requires { detail::Parse(input, value); })
        detail::Parse(input, value);
    return value;
}

} // namespace Brackenloft::Extensions::PrimitiveExtensions
