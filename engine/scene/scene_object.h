#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class Search { ActiveOnly, IncludeInactive };

/// Which of an object's placements stays the same when it changes parent.
enum class Keep { World, Local };

/// A named place in the scene's tree, which carries components. Make one with `World::CreateObject`.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    const std::string& Name() const { return _name; }
    void SetName(const std::string& name) { _name = name; }
    std::string Path() const override;
    const std::string& Tag() const { return _tag; }
    void SetTag(const std::string& tag) { _tag = tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // Life

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    /// From now on the object and its descendants run no further step and are found by no look-up. Their disable and
    /// destroy steps run later in this frame, and handles to them stay good until then.
    void Destroy();
    /// Runs those steps and empties the handles at once. The memory still lasts to the end of the frame.
    void DestroyImmediately();
    bool IsDoomed() const { return _isDoomed; }

    // The tree

    /// Empty for a root.
    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();
    /// An empty parent makes the object a root. It becomes the last of its new siblings.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// A view that any change to the tree spoils; a loop that may cause one takes `CopyChildren`.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
    std::vector<Ref<SceneObject>> CopyChildren() const;
    /// A child by its name, or a descendant by a path of names with slashes.
    Ref<SceneObject> FindChild(std::string_view path) const;

    // Placement

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales up the tree: exact unless a turned object sits under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever `LocalToWorld` may have, so that a system can skip what stood still.
    uint32_t PlacementVersion() const;

    // Components. `T` may be an interface. Look-ups go depth first, starting with this object.

    /// On an active object the creation and enable steps run at once.
    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// Calls `visit(T&)` for each `T` on this object, without allocating. `visit` may add and destroy components.
    template <class T, class Visit>
    void ForEachComponent(Visit visit) const
    {
        for (size_t i = 0; i < _components.size(); ++i)
            if (T* match = _components[i]->IsDoomed() ? nullptr : dynamic_cast<T*>(_components[i].get()))
                visit(*match);
    }

    /// The same over the descendants too. `visit` must not change the tree.
    template <class T, class Visit>
    void ForEachComponentInChildren(Search search, Visit&& visit) const
    {
        if (!IsFoundBy(search))
            return;
        ForEachComponent<T>([&visit](T& match) { visit(match); });
        for (const auto& child : _children)
            child->ForEachComponentInChildren<T>(search, visit);
    }

    template <class T>
    Ref<T> GetComponent() const
    {
        for (const auto& component : _components)
            if (T* match = component->IsDoomed() ? nullptr : dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const
    {
        for (const SceneObject* object = this; object != nullptr; object = object->_parent)
            if (Ref<T> match = object->IsFoundBy(search) ? object->GetComponent<T>() : nullptr)
                return match;
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        if (!IsFoundBy(search))
            return nullptr;
        Ref<T> match = GetComponent<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i)
            match = _children[i]->GetComponentInChildren<T>(search);
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<Ref<T>> matches;
        ForEachComponentInChildren<T>(search, [&matches](T& match) { matches.emplace_back(match); });
        return matches;
    }

    bool IsFoundBy(Search search) const
    {
        return !_isDoomed && (_isActiveInHierarchy || search == Search::IncludeInactive);
    }

private:
    friend class World;
    friend class ObjectBuilder;
    using Family = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    Family& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void Doom();
    void ExpireWithDescendants();

    static void RefreshActivity(std::span<const Ref<SceneObject>> objects);
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Ref<Component>>& affected);

    void MarkMoved();
    void RefreshPlacement() const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    /// While its fields are being read, an object and its descendants stay inactive whatever their flags say.
    bool _isBeingBuilt = false;
    bool _isDoomed = false;
    /// On a root: it outlives scene changes.
    bool _isResident = false;

    SceneObject* _parent = nullptr;
    Family _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition{0};
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable Quat _rotation = kNoRotation;
    mutable uint32_t _placementVersion = 0;
    mutable bool _hasMoved = true;
};

template <class T>
Ref<T> Component::GetComponent() const
{
    return _owner->GetComponent<T>();
}

} // namespace engine
