/*
 * Turns authored nodes into typed values, with one `ReadValue` overload for each type. Number-like
 * types share `ReadNumber` and `ReadNumbers`, which check the text and the count and throw a
 * `ContentError` at the node. Layers, enumerations and assets are looked up by name, and an asset
 * may also be written out in place. A value is assigned only once its whole node has been read, so
 * a mistake leaves the default as it was.
 */
#include "engine/scene/read_value.h"

#include "engine/scene/assets.h"
#include "engine/scene/type_registry.h"

#include <charconv>

namespace engine {
namespace {

template <class Number>
Number ReadNumber(const DataNode& node)
{
    const std::string& text = node.AsText();
    Number number{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character it cannot use, so the end must be compared:
    // `12px`, or `1.5` for a whole number, would otherwise pass as 12 or 1. A number too large for
    // its type sets `failure`. The last test is for `inf` and `nan`, which are accepted for
    // floating-point types.
    if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(number)))
        throw ContentError(node, fmt::format("'{}' is not a {}number", text, std::integral<Number> ? "whole " : ""));
    return number;
}

template <class Vector>
Vector ReadNumbers(Vector numbers, const DataNode& node, int fewest)
{
    const auto count = static_cast<int>(node.AsList().size());
    // Checked before the loop, since `numbers` has only `Vector::length()` components to write to.
    if (count < fewest || count > Vector::length())
        throw ContentError(node, fmt::format("expected {} to {} numbers", fewest, Vector::length()));
    // Components beyond the authored ones keep what the caller passed in.
    for (int i = 0; i < count; ++i)
        numbers[i] = ReadNumber<typename Vector::value_type>(node.items[i]);
    return numbers;
}

template <class Vector>
void ReadVector(Vector& value, const DataNode& node)
{
    // A single number fills every component, so `2` makes (2, 2, 2). A shorter list keeps the
    // rest: `[5, 6]` read over (1, 2, 3) gives (5, 6, 3).
    value = node.IsScalar() ? Vector(ReadNumber<typename Vector::value_type>(node)) : ReadNumbers(value, node, 2);
}

Color ReadHexColor(const DataNode& node)
{
    // `sizeof` counts the terminating zero, which here stands in for the `#`: 7 characters for
    // `#rrggbb` and 9 for `#rrggbbaa`. The short form is made opaque.
    const std::string digits = node.text.size() == sizeof("rrggbb") ? node.text + "ff" : node.text;
    const char* end = digits.data() + digits.size();
    uint32_t rgba = 0;
    // The length is tested first, so that the characters after it exist. Comparing the end refuses
    // a stray letter: `#12345G` stops at the `G`.
    if (digits.size() != sizeof("rrggbbaa") || digits[0] != '#' ||
        std::from_chars(&digits[1], end, rgba, 16).ptr != end)
        throw ContentError(node, fmt::format("'{}' is not a colour", node.text));
    // `#FF8000` becomes 0xFF8000FF, whose bytes 255, 128, 0 and 255 give about (1, 0.5, 0, 1).
    return Color::FromVector(Vec4(rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF) / 255.0F);
}

} // namespace

void ReadValue(bool& value, const DataNode& node, const ReadContext& /*context*/)
{
    // `AsText` has already refused a list or map, so `text` can be used directly afterwards. Only
    // these exact spellings count; `True` and `yes` are mistakes.
    if (node.AsText() != "true" && node.text != "false")
        throw ContentError(node, "expected true or false");
    value = node.text == "true";
}

void ReadValue(int& value, const DataNode& node, const ReadContext& /*context*/)
{
    value = ReadNumber<int>(node);
}

void ReadValue(int64_t& value, const DataNode& node, const ReadContext& /*context*/)
{
    value = ReadNumber<int64_t>(node);
}

void ReadValue(float& value, const DataNode& node, const ReadContext& /*context*/)
{
    value = ReadNumber<float>(node);
}

void ReadValue(double& value, const DataNode& node, const ReadContext& /*context*/)
{
    value = ReadNumber<double>(node);
}

void ReadValue(std::string& value, const DataNode& node, const ReadContext& /*context*/)
{
    value = node.AsText();
}

void ReadValue(Vec2& value, const DataNode& node, const ReadContext& /*context*/)
{
    ReadVector(value, node);
}

void ReadValue(Vec3& value, const DataNode& node, const ReadContext& /*context*/)
{
    ReadVector(value, node);
}

void ReadValue(Vec4& value, const DataNode& node, const ReadContext& /*context*/)
{
    ReadVector(value, node);
}

void ReadValue(Vec2Int& value, const DataNode& node, const ReadContext& /*context*/)
{
    ReadVector(value, node);
}

void ReadValue(Color& value, const DataNode& node, const ReadContext& /*context*/)
{
    // Starting from ones makes a colour of three numbers opaque. Listed numbers are taken as they
    // stand, not divided by 255.
    value = node.IsScalar() ? ReadHexColor(node) : Color::FromVector(ReadNumbers(Vec4(1), node, 3));
}

void ReadValue(Rect& value, const DataNode& node, const ReadContext& /*context*/)
{
    const Vec4 numbers = ReadNumbers(Vec4(0), node, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadValue(Curve& value, const DataNode& node, const ReadContext& /*context*/)
{
    Curve curve;
    for (const DataNode& item : node.AsList()) {
        const Vec4 key = ReadNumbers(Vec4(0), item, 2);
        // Equal times are refused too, so no two neighbouring keys are zero time apart. A key of
        // two numbers leaves its last two at 0.
        if (!curve.keys.empty() && key.x <= curve.keys.back().time)
            throw ContentError(item, "keys must ascend in time");
        curve.keys.push_back({key.x, key.y, key.z, key.w});
    }
    value = std::move(curve);
}

void ReadValue(LayerMask& value, const DataNode& node, const ReadContext& /*context*/)
{
    // A scalar gives the bits directly, so `-1` means all layers, and it has no items for the
    // loop. A list starts from 0 and adds a bit for each name: layers 3 and 5 make 8 + 32 = 40.
    LayerMask mask{node.IsScalar() ? ReadNumber<int32_t>(node) : 0};
    for (const DataNode& item : node.items)
        mask.value |= LayerMask::Of(ReadLayer(item)).value;
    value = mask;
}

void ReadValue(DataNode& value, const DataNode& node, const ReadContext& /*context*/)
{
    value = node;
}

int ReadLayer(const DataNode& node)
{
    return ProjectSettings::Get().Layer(node.AsText());
}

int ReadEnum(std::span<const EnumEntry> entries, const DataNode& node)
{
    std::vector<std::string_view> names;
    for (const EnumEntry& entry : entries) {
        if (entry.name == node.AsText())
            return entry.value;
        // Collected only for the message, which lists the names that would have been accepted.
        names.push_back(entry.name);
    }
    throw ContentError(node, fmt::format("'{}' is none of {}", node.text, fmt::join(names, ", ")));
}

AssetRef<Asset> ReadAnyAsset(const DataNode& node, const ReadContext& context, const std::type_info& usualType)
{
    // Anything but a map must be the name of an asset.
    if (!node.IsMap())
        return Assets::Get().Load(node.AsText());
    const DataNode* typeName = node.Find("type");
    // An asset written in place may leave out `type` when it is of the type the field usually
    // holds.
    const TypeInfo& type = TypeRegistry::Get().Require(typeName ? typeName->AsText() : TypeName(usualType), node);
    AssetRef<Asset> asset = CreateAsset(type, node);
    // The fields are read with the caller's context, so references to objects inside the asset
    // resolve from the same object as those around it.
    ReadAsset(type, *asset, node, context);
    return asset;
}

void ThrowWrongType(const DataNode& node, const std::type_info& expected)
{
    // Names the expected type, so that the author sees what would have fitted.
    throw ContentError(node, fmt::format("'{}' is no {}", node.text, TypeName(expected)));
}

} // namespace engine
