#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value of another type than its reader wants.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value. Whole numbers keep all 64 bits, and an object's members their order. An object holds each key once,
/// and finds one as quickly among thousands of members as among a few.
class Json {
public:
    using List = std::vector<Json>;
    using Members = std::vector<JsonMember>;
    using Value = std::variant<std::monostate, bool, int64_t, double, std::string, List, Members>;

    /// An object without members.
    Json();
    /// A key given more than once keeps the place where it came first and the value that came last.
    explicit Json(Value value);

    /// Throws a `JsonError` for anything but one value, nested no deeper than is reasonable.
    static Json Parse(std::string_view text);
    /// Compact, and never longer than the text that the value was read from.
    std::string ToText() const;

    const Value& Held() const { return _value; }

    /// Throws a `JsonError` when the value is of another kind.
    template <class Kind>
    const Kind& As() const
    {
        if (const Kind* held = std::get_if<Kind>(&_value))
            return *held;
        throw JsonError("a value has the wrong type");
    }

    // An object's members. `T` is any type that has a `ToJson` and a `FromJson` here or beside itself.

    /// Null when there is none.
    const Json* Find(std::string_view key) const;

    /// Throws a `JsonError` that names the key when the member is missing or is no `T`.
    template <class T>
    T Get(std::string_view key) const;

    /// The fallback stands in for a missing member, not for one of the wrong type.
    template <class T>
    T Get(std::string_view key, T fallback) const
    {
        return Find(key) != nullptr ? Get<T>(key) : fallback;
    }

    template <class T>
    Json& Set(std::string_view key, const T& value);

    bool operator==(const Json& other) const;

private:
    /// Takes a key as it comes, so that looking one up makes no string of its own.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    /// Where each key of a large object stands among its members. Copies share it until one of them gains a key.
    using Positions = std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>>;

    std::optional<size_t> PositionOf(std::string_view key) const;
    void SetMember(std::string_view key, Json value);
    void KeepEachKeyOnce();

    Value _value;
    std::shared_ptr<Positions> _positions;
};

struct JsonMember {
    std::string key;
    Json value;

    bool operator==(const JsonMember&) const = default;
};

Json ToJson(const Json& value);
Json ToJson(bool value);
Json ToJson(int value);
Json ToJson(int64_t value);
/// Comes back bit for bit. JSON has no infinity and no NaN: they become the largest float and 0.
Json ToJson(float value);
Json ToJson(const char* value);
Json ToJson(const std::string& value);
Json ToJson(Vec3 value);

void FromJson(const Json& json, Json& value);
void FromJson(const Json& json, bool& value);
void FromJson(const Json& json, int& value);
void FromJson(const Json& json, int64_t& value);
void FromJson(const Json& json, float& value);
void FromJson(const Json& json, std::string& value);
void FromJson(const Json& json, Vec3& value);

/// As its number.
template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
Json ToJson(Enum value)
{
    return ToJson(static_cast<int>(value));
}

/// The number need not be a declared one: test it with `IsDeclared`.
template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
void FromJson(const Json& json, Enum& value)
{
    int number = 0;
    FromJson(json, number);
    value = static_cast<Enum>(number);
}

template <class T>
Json ToJson(const std::vector<T>& values)
{
    Json::List items;
    for (const T& value : values)
        items.push_back(ToJson(value));
    return Json(std::move(items));
}

template <class T>
void FromJson(const Json& json, std::vector<T>& values)
{
    values.clear();
    for (const Json& item : json.As<Json::List>())
        FromJson(item, values.emplace_back());
}

template <class T>
T Json::Get(std::string_view key) const
{
    const Json* member = Find(key);
    if (member == nullptr)
        throw JsonError("'" + std::string(key) + "' is missing");
    try {
        T value{};
        FromJson(*member, value);
        return value;
    } catch (const JsonError& failure) {
        throw JsonError("'" + std::string(key) + "': " + failure.what());
    }
}

template <class T>
Json& Json::Set(std::string_view key, const T& value)
{
    SetMember(key, ToJson(value));
    return *this;
}

} // namespace engine
