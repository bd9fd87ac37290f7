/*
 * Reads authored bindings into an operation, the target it is called on and an optional fixed
 * argument. `ReadBinding` settles the operation first, because its type decides which targets fit
 * and its argument type decides whether `with` is required, optional or refused. Mistakes are
 * thrown as errors that carry the offending node, and `ReadBindings` runs each item inside
 * `ReportMistakes`.
 */
#include "engine/scene/bindings.h"

#include "engine/scene/assets.h"
#include "engine/scene/type_registry.h"

namespace engine {
namespace {

// The optional keys are looked up with `Find`, so without this check a misspelt "taget" would pass
// unnoticed and the binding would fall back to its default target.
void CheckKeys(const DataNode& node)
{
    for (const DataNode& entry : node.AsMap())
        if (entry.key != "call" && entry.key != "target" && entry.key != "asset" && entry.key != "with")
            throw ContentError(entry, "a binding takes call, target, asset and with");
}

Object& FindTarget(const TypeInfo& type, const DataNode& node, const ReadContext& context)
{
    const DataNode* target = node.Find("target");
    const bool isObjectsOwn = &type == &TypeOf<SceneObject>();
    // Without a `target`, an operation of the object itself acts on `context.self`, and one of a
    // component on what `FindNearestComponent` finds.
    if (target == nullptr)
        return isObjectsOwn ? static_cast<Object&>(*context.self) : FindNearestComponent(type, node, context);

    SceneObject& object = FindNamedObject(*target, context);
    if (isObjectsOwn)
        return object;
    Component* component = FindComponentOn(object, type);
    if (component == nullptr)
        throw ContentError(*target, fmt::format("'{}' has no {}", target->text, type.name));
    return *component;
}

AssetRef<Asset> LoadTarget(const TypeInfo& type, const DataNode& name)
{
    AssetRef<Asset> asset = Assets::Get().Load(name.AsText());
    if (!type.isInstance(*asset))
        throw ContentError(name, fmt::format("'{}' is no {}", name.text, type.name));
    return asset;
}

std::any ReadFixedArgument(const OperationInfo& operation, const DataNode& node, const ReadContext& context,
                           std::optional<std::type_index> eventArgument)
{
    const DataNode* with = node.Find("with");
    if (with != nullptr && !operation.argumentType)
        throw ContentError(*with, fmt::format("{} takes no argument", operation.name));
    // `with` may be left out only if the operation takes nothing or takes exactly the event's
    // type. An operation on a float under an event that carries an int still needs it, as nothing
    // is converted.
    if (with == nullptr && operation.argumentType && operation.argumentType != eventArgument)
        throw ContentError(node, fmt::format("{} needs an argument: give it 'with'", operation.name));
    return with != nullptr ? operation.readArgument(*with, context) : std::any();
}

Binding ReadBinding(const DataNode& node, const ReadContext& context, std::optional<std::type_index> eventArgument)
{
    CheckKeys(node);
    const DataNode& call = node.Require("call");
    // "Door.Open" means operation "Open" of type "Door"; a bare "Open" is looked up on
    // `SceneObject`.
    const size_t dot = call.AsText().find('.');
    const bool namesType = dot != std::string::npos;
    const TypeInfo& type =
        namesType ? TypeRegistry::Get().Require(call.text.substr(0, dot), call) : TypeOf<SceneObject>();

    Binding binding{.operation = type.FindOperation(namesType ? call.text.substr(dot + 1) : call.text)};
    if (binding.operation == nullptr)
        throw ContentError(call, fmt::format("there is no operation '{}'", call.text));
    // Given an asset, no object is searched for. The binding keeps its own reference, since the
    // cache in `Assets` would not keep the asset alive.
    if (const DataNode* asset = node.Find("asset"))
        binding.asset = LoadTarget(type, *asset);
    binding.target = binding.asset ? *binding.asset : FindTarget(type, node, context);
    binding.fixedArgument = ReadFixedArgument(*binding.operation, node, context, eventArgument);
    return binding;
}

} // namespace

std::vector<Binding> ReadBindings(const DataNode& node, const ReadContext& context,
                                  std::optional<std::type_index> eventArgument)
{
    std::vector<Binding> bindings;
    // A lone map is read as a list of one. An item that throws adds nothing, so the result can be
    // shorter than the list.
    for (const DataNode& item : node.IsMap() ? std::span(&node, 1) : std::span(node.AsList()))
        ReportMistakes(item, [&] { bindings.push_back(ReadBinding(item, context, eventArgument)); });
    return bindings;
}

} // namespace engine
