#include "engine/storage/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

constexpr float kLargestFloat = std::numeric_limits<float>::max();

} // namespace

Json::Json() : _value(Members()) {}

Json::Json(Value value) : _value(std::move(value)) {}

const Json* Json::Find(std::string_view key) const
{
    for (const JsonMember& member : As<Members>())
        if (member.key == key)
            return &member.value;
    return nullptr;
}

void Json::SetMember(std::string_view key, Json value)
{
    auto& members = std::get<Members>(_value);
    const auto member = std::find_if(members.begin(), members.end(), [key](auto& other) { return other.key == key; });
    if (member != members.end())
        member->value = std::move(value);
    else
        members.push_back({std::string(key), std::move(value)});
}

// Spelt out, because the defaulted form sends clang's tools round the nested lists without end.
bool Json::operator==(const Json& other) const
{
    if (_value.index() != other._value.index())
        return false;
    return std::visit(
        [&other](const auto& mine) {
            using Kind = std::decay_t<decltype(mine)>;
            const Kind& theirs = std::get<Kind>(other._value);
            if constexpr (std::is_same_v<Kind, List> || std::is_same_v<Kind, Members>)
                return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end());
            else
                return mine == theirs;
        },
        _value);
}

Json ToJson(const Json& value)
{
    return value;
}

Json ToJson(bool value)
{
    return Json(value);
}

Json ToJson(int value)
{
    return Json(int64_t{value});
}

Json ToJson(int64_t value)
{
    return Json(value);
}

Json ToJson(float value)
{
    const float finite = std::isnan(value) ? 0 : std::clamp(value, -kLargestFloat, kLargestFloat);
    // A person would rather read 0.4 than 0.4000000059604645.
    const std::string shortest = fmt::format("{}", finite);
    double readable = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), readable);
    const bool comesBack = std::abs(readable) <= kLargestFloat && static_cast<float>(readable) == finite;
    return Json(comesBack ? readable : double{finite});
}

Json ToJson(const char* value)
{
    return Json(std::string(value));
}

Json ToJson(const std::string& value)
{
    return Json(value);
}

Json ToJson(Vec3 value)
{
    return ToJson(std::vector{value.x, value.y, value.z});
}

void FromJson(const Json& json, Json& value)
{
    value = json;
}

void FromJson(const Json& json, bool& value)
{
    value = json.As<bool>();
}

void FromJson(const Json& json, int& value)
{
    if (!std::in_range<int>(json.As<int64_t>()))
        throw JsonError("a number is too large");
    value = static_cast<int>(json.As<int64_t>());
}

void FromJson(const Json& json, int64_t& value)
{
    value = json.As<int64_t>();
}

void FromJson(const Json& json, float& value)
{
    const int64_t* whole = std::get_if<int64_t>(&json.Held());
    const double number = whole != nullptr ? static_cast<double>(*whole) : json.As<double>();
    if (std::abs(number) > kLargestFloat)
        throw JsonError("a number is too large");
    value = static_cast<float>(number);
}

void FromJson(const Json& json, std::string& value)
{
    value = json.As<std::string>();
}

void FromJson(const Json& json, Vec3& value)
{
    std::vector<float> numbers;
    FromJson(json, numbers);
    if (numbers.size() != 3)
        throw JsonError("a position needs three numbers");
    value = {numbers[0], numbers[1], numbers[2]};
}

} // namespace engine
