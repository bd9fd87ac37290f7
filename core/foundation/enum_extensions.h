#pragma once

#include "engine/base/enum_values.h"

#include <algorithm>

namespace Brackenloft::Core::EnumExtensions {

namespace detail {

template <class Iterator, class Enum>
constexpr Enum After(Iterator first, Iterator last, Enum value)
{
    Iterator place = std::find(first, last, value);
    return place == last || ++place == last ? value : *place;
}

} // namespace detail

/// Every declared value of the argument's type, ascending.
template <class Enum>
constexpr auto GetValues(Enum /*any*/ = {})
{
    return engine::EnumValues<Enum>();
}

/// The last value, and one that is not declared, stay as they are.
template <class Enum>
constexpr Enum Next(Enum value)
{
    const auto values = GetValues(value);
    return detail::After(values.begin(), values.end(), value);
}

/// The first value, and one that is not declared, stay as they are.
template <class Enum>
constexpr Enum Previous(Enum value)
{
    const auto values = GetValues(value);
    return detail::After(values.rbegin(), values.rend(), value);
}

} // namespace Brackenloft::Core::EnumExtensions
