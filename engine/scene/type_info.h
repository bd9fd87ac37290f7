#pragma once

#include "engine/base/math.h"
#include "engine/scene/asset.h"
#include "engine/scene/data_node.h"

#include <any>
#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

namespace engine {

class SceneObject;

/// Where a value is being read. References to objects are looked for outward from `self`.
struct ReadContext {
    /// Empty in an asset's file, which cannot refer to objects.
    Ref<SceneObject> self;
};

/// An authored field. `target` is the `Object` base of a component, asset or scene object, or else the record itself.
struct FieldInfo {
    std::string name;
    std::function<void(void* target, const DataNode& node, const ReadContext& context)> read;
    /// For a field of up to four numbers, which an animation can then drive; otherwise empty.
    std::function<Vec4(const void* target)> getNumbers;
    std::function<void(void* target, Vec4 numbers)> setNumbers;
};

/// An operation that authored data can bind to an event. It takes one argument at most.
struct OperationInfo {
    std::string name;
    std::optional<std::type_index> argumentType;
    std::function<std::any(const DataNode& node, const ReadContext& context)> readArgument;
    /// `argument` holds an `argumentType`.
    std::function<void(Object& target, const std::any& argument)> call;
};

/// What a type's `Describe` declared.
struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    /// Null for a type that cannot be made by name.
    std::unique_ptr<Object> (*create)() = nullptr;
    bool (*isInstance)(const Object& object) = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
};

/// Sets one field. A mistake is logged with its place and leaves the field as it was; so does null, silently.
void ReadField(const TypeInfo& type, void* target, const DataNode& entry, const ReadContext& context);
/// Sets the fields that a map names.
void ReadFields(const TypeInfo& type, void* target, const DataNode& map, const ReadContext& context);

/// Throws a `ContentError` at `where` unless the type is an asset that can be made.
AssetRef<Asset> CreateAsset(const TypeInfo& type, const DataNode& where);
/// Sets an asset's fields from a map, which may also hold its `type`, and tells it so.
void ReadAsset(const TypeInfo& type, Asset& asset, const DataNode& map, const ReadContext& context);

/// Runs `work`; when it fails, logs why and where, and answers false.
bool ReportMistakes(const DataNode& where, const std::function<void()>& work);

} // namespace engine
