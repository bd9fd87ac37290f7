#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace engine {

/// How an argument of type `T` travels from an event or a file to an operation: objects by handle, the rest by value.
template <class T, class Plain = std::remove_cvref_t<T>>
using Carried = std::conditional_t<std::derived_from<Plain, Object>, Ref<Plain>, Plain>;

/// An operation and the thing to call it on, as authored:
///
///     {call: Hole.FixHole, target: Tear, with: true}
///
/// Without `target`, the nearest component of that type is meant. A `call` without a type, such as `SetActive`, is the
/// target object's own, or this object's. `asset` names an asset in place of `target`. Without `with`, an operation
/// that takes an argument gets the event's.
struct Binding {
    Ref<Object> target;
    /// Keeps the target alive when it is an asset.
    AssetRef<Asset> asset;
    const OperationInfo* operation = nullptr;
    std::any fixedArgument;

    void operator()(const std::any& eventArgument = {}) const
    {
        operation->call(*target, fixedArgument.has_value() ? fixedArgument : eventArgument);
    }
};

/// Reads one binding or a list of them, for an event that carries `eventArgument`. Faulty ones are logged and left out.
std::vector<Binding> ReadBindings(const DataNode& node, const ReadContext& context,
                                  std::optional<std::type_index> eventArgument);

} // namespace engine
