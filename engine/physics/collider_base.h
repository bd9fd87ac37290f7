#pragma once

#include "engine/base/shapes.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// What 2D and 3D colliders share: a shape that follows its object, and is worked out only when somebody asks.
class ColliderBase : public Component {
public:
    static void Describe(Type<ColliderBase>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    const Bounds& WorldBounds() const;

    void OnValidate() override { ShapeChanged(); }
    void OnAnimated() override { ShapeChanged(); }

protected:
    void ShapeChanged() { _placedVersion.reset(); }
    void PlaceIfDue() const;

private:
    template <class ColliderType>
    friend class PhysicsSpace;

    /// Works out the shape in the world, and gives its bounds.
    virtual Bounds Place() const = 0;

    bool _isTrigger = false;
    /// New each time the collider is enabled, so that its earlier contacts are forgotten.
    uint64_t _serial = 0;
    mutable std::optional<uint32_t> _placedVersion;
    mutable Bounds _bounds;
};

} // namespace engine
