/*
 * Keeps the tree of scene objects. Each object is owned by one list, its parent's children or the
 * world's roots, while `_parent` only points back and decides which list `Siblings` returns. A
 * change of parent therefore detaches first, sets `_parent` next and inserts last. `Describe`
 * gives the names under which fields and operations are reached.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace engine {

void SceneObject::Describe(Type<SceneObject>& type)
{
    type.Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
        .Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
        .Property("rotation", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles)
        .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Field("tag", &SceneObject::_tag)
        .CustomField("layer", [](SceneObject& object, const DataNode& node,
                                 const ReadContext& /*context*/) { object._layer = ReadLayer(node); })
        .Operation("SetActive", &SceneObject::SetActive)
        .Operation("SetPosition", &SceneObject::SetLocalPosition)
        .Operation("SetScale", &SceneObject::SetLocalScale)
        .Operation("Destroy", &SceneObject::Destroy);
}

std::string SceneObject::Path() const
{
    return _parent != nullptr ? _parent->Path() + '/' + _name : _name;
}

SceneObject& SceneObject::Root()
{
    return _parent != nullptr ? _parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep)
{
    // `IsWithin` counts the object itself, so this also refuses an object as its own parent.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(fmt::format("{} cannot become its own descendant", Path()));
    // World values depend on the old parent, so they are read before it changes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Taken from the old root while it can still be reached, as this object may be a root itself
    // from now on.
    _isResident = Root()._isResident;
    std::unique_ptr<SceneObject> self = Detach();
    _parent = parent.Get();
    Siblings().push_back(std::move(self));
    MarkMoved();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // The parent's scale is divided out: 6 in the world under a parent of 2 becomes 3. On an
        // axis where the parent has 0, the local scale stays.
        const Vec3 inherited = _parent != nullptr ? _parent->WorldScale() : Vec3(1);
        SetLocalScale(glm::mix(scale / inherited, _localScale, glm::equal(inherited, Vec3(0))));
    }
    if (_parent != nullptr && _parent->_isDoomed)
        Doom();
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const
{
    const Family& siblings = Siblings();
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    // Gives the size of the list when the object is not in it, which `Detach` takes to mean
    // destroyed.
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    std::unique_ptr<SceneObject> self = Detach();
    Family& siblings = Siblings();
    // The index counts places without this object: in A, B, C, D, moving A to 2 gives B, C, A, D.
    // Values out of range go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

std::vector<Ref<SceneObject>> SceneObject::CopyChildren() const
{
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const
{
    // One name per level: "Arm/Hand" looks for Arm here and leaves Hand to it. The first match
    // that is not doomed decides, even if a later namesake has the rest.
    const size_t slash = path.find('/');
    for (const auto& child : _children)
        if (child->_name == path.substr(0, slash) && !child->_isDoomed)
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

SceneObject::Family& SceneObject::Siblings() const
{
    return _parent != nullptr ? _parent->_children : World::Get()._roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    Family& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    if (place == siblings.end())
        throw std::logic_error(fmt::format("{} has been destroyed", Path()));
    // The caller now owns the object and must put it into a list, or it is destroyed.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

} // namespace engine
