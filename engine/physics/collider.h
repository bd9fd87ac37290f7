#pragma once

#include "engine/physics/collider_base.h"
#include "engine/physics/trigger_listener.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

/// A volume in space.
class Collider : public ColliderBase {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    bool Overlaps(const Collider& other) const;

protected:
    void OnEnabled() override;

private:
    template <class ColliderType>
    friend class PhysicsSpace;
    friend class Physics3D;

    /// The shape about the centre at its size in the world, but not yet turned; null when there is nothing of it.
    virtual btCollisionShape* Shape(Vec3 scale) const = 0;
    Bounds Place() const final;
    void ReportEnter(Collider& other);
    void ReportExit(Collider& other);

    Vec3 _center{0};
    /// Lies round the middle of the bounds rather than in the world, where floats are coarse far from the origin.
    std::unique_ptr<btCollisionObject> _volume;
};

/// Makes the 3D colliders on and below its object meet triggers. It moves nothing.
class Rigidbody : public Component {
protected:
    void OnEnabled() override;
};

} // namespace engine
