#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

/// The values and names of an `enum class`, read from the compiler so that nobody has to list them twice.
namespace engine {

/// Values 0 to 63 are found by themselves. An enumeration with a larger one names it by specialising this.
template <class Enum>
inline constexpr int kFarEnumValue = 64;

struct EnumEntry {
    int value = 0;
    std::string_view name;
};

namespace detail {

/// The compiler spells a declared value "Scope::Name" and any other "(Scope)7".
template <auto Value>
consteval std::string_view EnumeratorName()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(": )") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, int... Values>
consteval auto ListEnumerators(std::integer_sequence<int, Values...> /*near*/)
{
    constexpr std::array candidates{
        EnumEntry{Values, EnumeratorName<static_cast<Enum>(Values)>()}...,
        EnumEntry{kFarEnumValue<Enum>, EnumeratorName<static_cast<Enum>(kFarEnumValue<Enum>)>()}};
    constexpr size_t count = (!candidates[Values].name.empty() + ... + !candidates.back().name.empty());
    std::array<EnumEntry, count> declared{};
    size_t next = 0;
    for (const EnumEntry& candidate : candidates)
        if (!candidate.name.empty())
            declared[next++] = candidate;
    return declared;
}

template <class Enum>
inline constexpr auto kEnumerators = ListEnumerators<Enum>(std::make_integer_sequence<int, 64>());

} // namespace detail

/// Every declared value with its name, ascending.
template <class Enum>
constexpr std::span<const EnumEntry> EnumEntries()
{
    return detail::kEnumerators<Enum>;
}

/// Every declared value, ascending.
template <class Enum>
constexpr auto EnumValues()
{
    std::array<Enum, detail::kEnumerators<Enum>.size()> values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<Enum>(detail::kEnumerators<Enum>[i].value);
    return values;
}

/// Empty for a value that is not declared.
template <class Enum>
constexpr std::string_view EnumName(Enum value)
{
    for (const EnumEntry& entry : EnumEntries<Enum>())
        if (entry.value == static_cast<int>(value))
            return entry.name;
    return {};
}

template <class Enum>
constexpr bool IsDeclared(Enum value)
{
    return !EnumName(value).empty();
}

} // namespace engine
