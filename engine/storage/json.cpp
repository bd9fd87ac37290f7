/*
 * Keeps a JSON object's members in a list, with a hash index beside it once there are enough of
 * them, and converts between JSON and C++ values. Reading and setting a member both go through
 * `PositionOf`, which asks the index if there is one and otherwise walks the list. List and index
 * must agree, so the code that adds members updates both.
 */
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
/// Below this many members, going through them all is quicker than an index.
constexpr size_t kFewestIndexed = 16;

} // namespace

Json::Json() : _value(Members()) {}

Json::Json(Value value) : _value(std::move(value))
{
    if (std::holds_alternative<Members>(_value))
        KeepEachKeyOnce();
}

const Json* Json::Find(std::string_view key) const
{
    const std::optional<size_t> position = PositionOf(key);
    // Points into the member list, so adding a member may leave it dangling.
    return position ? &As<Members>()[*position].value : nullptr;
}

std::optional<size_t> Json::PositionOf(std::string_view key) const
{
    const Members& members = As<Members>();
    if (_positions) {
        const auto found = _positions->find(key);
        return found != _positions->end() ? std::optional(found->second) : std::nullopt;
    }
    const auto found = std::find_if(members.begin(), members.end(), [key](auto& member) { return member.key == key; });
    return found != members.end() ? std::optional<size_t>(found - members.begin()) : std::nullopt;
}

void Json::SetMember(std::string_view key, Json value)
{
    auto& members = std::get<Members>(_value);
    if (const std::optional<size_t> position = PositionOf(key)) {
        // No position changes here, so an index shared with copies can stay shared.
        members[*position].value = std::move(value);
        return;
    }
    members.push_back({std::string(key), std::move(value)});
    // Copies of a value share one index, so this one needs its own before it gains a key.
    // Otherwise, after a copy of a 16-member object gained a member, the original would find that
    // key at position 16, past its own end.
    if (_positions.use_count() > 1)
        _positions = std::make_shared<Positions>(*_positions);
    // Without an index, the member that brings the count to 16 has it built from the whole list.
    if (_positions)
        _positions->emplace(key, members.size() - 1);
    else if (members.size() >= kFewestIndexed)
        KeepEachKeyOnce();
}

/// Also builds the index of a large object.
void Json::KeepEachKeyOnce()
{
    Members& members = std::get<Members>(_value);
    Positions positions;
    Members unique;
    unique.reserve(members.size());
    for (JsonMember& member : members) {
        // `unique.size()` is the place that a new key is about to take. For a=1, b=2, a=3, the
        // keys get positions 0 and 1, the second `a` finds 0 and overwrites the value there, and
        // the result is a=3, b=2.
        const auto [position, isNew] = positions.try_emplace(member.key, unique.size());
        if (isNew)
            unique.push_back(std::move(member));
        else
            unique[position->second].value = std::move(member.value);
    }
    members = std::move(unique);
    if (members.size() >= kFewestIndexed)
        _positions = std::make_shared<Positions>(std::move(positions));
}

// Spelt out, because the defaulted form sends clang's tools round the nested lists without end.
bool Json::operator==(const Json& other) const
{
    // Also guards the `std::get` below, which would throw for another kind. A whole 1 and a double
    // 1.0 therefore differ.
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
    // NaN is dealt with first, because `std::clamp` would let it through.
    const float finite = std::isnan(value) ? 0 : std::clamp(value, -kLargestFloat, kLargestFloat);
    // A person would rather read 0.4 than 0.4000000059604645.
    const std::string shortest = fmt::format("{}", finite);
    double readable = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), readable);
    // The range is tested before the cast, since casting a double beyond float's range is
    // undefined. It matters for the largest float: its shortest text, 3.4028235e+38, reads as a
    // double slightly above it, so the widened float is kept instead. For 0.4 the text reads as
    // the double 0.4, which casts back to the same float and is kept.
    const bool comesBack = std::abs(readable) <= kLargestFloat && static_cast<float>(readable) == finite;
    return Json(comesBack ? readable : double{finite});
}

// Without this overload a string literal would turn into a `bool`, a conversion that C++ prefers
// to making a `std::string`.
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
    // Tested before the cast, which would silently change the number: 3000000000 fits 64 bits but
    // not a 32-bit `int`.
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
    // A number held as whole is welcome too, so 2 serves as well as 2.0.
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
    // Each number passes the checks for a float, and `value` is assigned only once all three are
    // there, so a failure leaves it as it was.
    std::vector<float> numbers;
    FromJson(json, numbers);
    if (numbers.size() != 3)
        throw JsonError("a position needs three numbers");
    value = {numbers[0], numbers[1], numbers[2]};
}

} // namespace engine
