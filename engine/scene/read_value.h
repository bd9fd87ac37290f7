#pragma once

#include "engine/base/color.h"
#include "engine/base/curve.h"
#include "engine/base/enum_values.h"
#include "engine/base/event.h"
#include "engine/base/shapes.h"
#include "engine/base/type_name.h"
#include "engine/scene/bindings.h"
#include "engine/scene/object_finder.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/type_info.h"

#include <map>

/// How each kind of field is written in authored data. Each overload throws a `ContentError` for anything else.
/// A type with a form of its own declares another `ReadValue` beside itself.
namespace engine {

void ReadValue(bool& value, const DataNode& node, const ReadContext& context);
void ReadValue(int& value, const DataNode& node, const ReadContext& context);
void ReadValue(int64_t& value, const DataNode& node, const ReadContext& context);
void ReadValue(float& value, const DataNode& node, const ReadContext& context);
void ReadValue(double& value, const DataNode& node, const ReadContext& context);
void ReadValue(std::string& value, const DataNode& node, const ReadContext& context);
/// A list of numbers, or one number for every component. Components that a list leaves out keep their values.
void ReadValue(Vec2& value, const DataNode& node, const ReadContext& context);
void ReadValue(Vec3& value, const DataNode& node, const ReadContext& context);
void ReadValue(Vec4& value, const DataNode& node, const ReadContext& context);
void ReadValue(Vec2Int& value, const DataNode& node, const ReadContext& context);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void ReadValue(Color& value, const DataNode& node, const ReadContext& context);
/// [x, y, width, height].
void ReadValue(Rect& value, const DataNode& node, const ReadContext& context);
/// A list of [time, value] or [time, value, inTangent, outTangent].
void ReadValue(Curve& value, const DataNode& node, const ReadContext& context);
void ReadValue(LayerMask& value, const DataNode& node, const ReadContext& context);
/// As it was written, for a component that reads it later or in a way of its own.
void ReadValue(DataNode& value, const DataNode& node, const ReadContext& context);

int ReadLayer(const DataNode& node);
int ReadEnum(std::span<const EnumEntry> entries, const DataNode& node);
/// An asset's name, or its fields on the spot, with a `type` unless it is the registered `usualType`.
AssetRef<Asset> ReadAnyAsset(const DataNode& node, const ReadContext& context, const std::type_info& usualType);
[[noreturn]] void ThrowWrongType(const DataNode& node, const std::type_info& expected);

template <class T>
const TypeInfo& TypeOf();

/// A plain record whose fields are authored as a map.
template <class T>
concept DescribedRecord = !std::derived_from<T, Object> && requires(Type<T> & type)
{
    T::Describe(type);
};

template <DescribedRecord T>
void ReadValue(T& value, const DataNode& node, const ReadContext& context)
{
    ReadFields(TypeOf<T>(), &value, node, context);
}

/// By name.
template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
void ReadValue(Enum& value, const DataNode& node, const ReadContext& /*context*/)
{
    value = static_cast<Enum>(ReadEnum(EnumEntries<Enum>(), node));
}

/// The name of an object, as `FindNamedObject` takes it; for a component, of the object that carries it.
template <class T>
void ReadValue(Ref<T>& value, const DataNode& node, const ReadContext& context)
{
    SceneObject& object = FindNamedObject(node, context);
    if constexpr (std::same_as<T, SceneObject>) {
        value = object;
    } else {
        const Ref<T> component = object.GetComponent<T>();
        if (!component)
            ThrowWrongType(node, typeid(T));
        value = component;
    }
}

template <class T>
void ReadValue(AssetRef<T>& value, const DataNode& node, const ReadContext& context)
{
    AssetRef<T> asset = ReadAnyAsset(node, context, typeid(T)).template As<T>();
    if (!asset)
        ThrowWrongType(node, typeid(T));
    value = std::move(asset);
}

/// One binding or a list of them.
template <class... Args>
void ReadValue(Event<Args...>& event, const DataNode& node, const ReadContext& context)
{
    static_assert(sizeof...(Args) <= 1, "an authored event carries one argument at most");
    for (Binding& binding : ReadBindings(node, context, {typeid(Carried<Args>)...})) {
        const Object& target = *binding.target;
        event.AddAuthored(target, [call = std::move(binding)](Args... args) { call(Carried<Args>(args)...); });
    }
}

template <class T>
void ReadValue(std::optional<T>& value, const DataNode& node, const ReadContext& context)
{
    T read{};
    ReadValue(read, node, context);
    value = std::move(read);
}

/// A null item keeps its place in the list, with its default value.
template <class T>
void ReadValue(std::vector<T>& values, const DataNode& node, const ReadContext& context)
{
    std::vector<T> read(node.AsList().size());
    for (size_t i = 0; i < read.size(); ++i)
        if (!node.items[i].IsNull())
            ReadValue(read[i], node.items[i], context);
    values = std::move(read);
}

template <class T>
void ReadValue(std::map<std::string, T>& values, const DataNode& node, const ReadContext& context)
{
    for (const DataNode& entry : node.AsMap())
        if (!entry.IsNull())
            ReadValue(values[entry.key], entry, context);
}

/// The value of a node, for readers that are written by hand.
template <class T>
T Read(const DataNode& node, const ReadContext& context = {})
{
    T value{};
    ReadValue(value, node, context);
    return value;
}

} // namespace engine
