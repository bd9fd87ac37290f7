/*
 * Builds objects in three phases that must be called in order: `Add`, `Configure`, `Activate`.
 * `Add` creates the whole tree, sets the objects' own fields, and queues each component with its
 * description. `Configure` works through that queue, and `Activate` lets the roots become active.
 */
#include "engine/scene/object_builder.h"

#include "engine/scene/type_registry.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// FNV-1a. Save files hold these numbers, so the rule must never change.
int64_t ReferenceIdOf(std::string_view authoredName)
{
    uint64_t hash = 0xCBF29CE484222325;
    // The cast keeps bytes above 127 from being negative where `char` is signed, which would give
    // other numbers on other platforms.
    for (const char letter : authoredName)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    // Setting the lowest bit keeps the result from being 0, the number of components that code
    // added. Hashes ending in 6 and 7 therefore both end in 7.
    return static_cast<int64_t>(hash | 1);
}

bool NamesComponent(const std::string& key)
{
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

} // namespace

SceneObject& ObjectBuilder::Add(const DataNode& description, Ref<SceneObject> parent)
{
    return *_roots.emplace_back(CreateObject(description, parent));
}

void ObjectBuilder::Configure()
{
    for (const auto& pending : _components) {
        ReportMistakes(*pending.fields, [&pending] {
            Object& target = *pending.component;
            ReadFields(*pending.type, &target, *pending.fields, {pending.component->Owner()});
        });
    }
    // A second loop, so that an `OnValidate` may look at other components and find their fields
    // already read.
    for (const auto& pending : _components)
        ReportMistakes(*pending.fields, [&pending] { pending.component->OnValidate(); });
}

void ObjectBuilder::Activate()
{
    for (const Ref<SceneObject>& root : _roots)
        root->_isBeingBuilt = false;
    SceneObject::RefreshActivity(_roots);
}

SceneObject& ObjectBuilder::CreateObject(const DataNode& description, Ref<SceneObject> parent)
{
    SceneObject& object = World::Get().CreateDormant(description.key, parent);
    // Only the top of a new tree is held back. Its descendants are inactive through it and must
    // not carry the flag, since `Activate` clears it on roots alone.
    object._isBeingBuilt = !parent || parent->IsActiveInHierarchy();
    // Each entry is guarded by itself, so one mistake costs that entry and not the object.
    for (const DataNode& entry : description.items)
        if (entry.key != "children")
            ReportMistakes(entry, [&] { ApplyEntry(object, entry); });
    // Children come last, so a parent's components are queued, and later configured, before those
    // of its descendants.
    if (const DataNode* children = description.Find("children"))
        for (const DataNode& child : children->items)
            CreateObject(child, object);
    return object;
}

void ObjectBuilder::ApplyEntry(SceneObject& object, const DataNode& entry)
{
    if (NamesComponent(entry.key))
        CreateComponent(object, entry);
    else
        ReadField(TypeOf<SceneObject>(), static_cast<Object*>(&object), entry, {object});
}

void ObjectBuilder::CreateComponent(SceneObject& object, const DataNode& fields)
{
    const TypeInfo& type = TypeRegistry::Get().Require(fields.key, fields);
    std::unique_ptr<Object> made = type.create != nullptr ? type.create() : nullptr;
    // Checked while `made` still owns the object, so that one of the wrong type is freed when this
    // throws.
    if (dynamic_cast<Component*>(made.get()) == nullptr)
        throw ContentError(fields, "this is not a component that can be authored");

    Component& component = object.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    // Hashes scene, object path and type together, so renaming one of them changes the number that
    // save files refer to.
    component._referenceId =
        ReferenceIdOf(fmt::format("{}:{}:{}", World::Get().ActiveSceneName(), object.Path(), fields.key));
    _components.push_back({component, &type, &fields});
}

} // namespace engine
