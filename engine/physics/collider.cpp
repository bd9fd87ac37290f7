/*
 * Ties colliders to Bullet. Place gives the volume its shape and turn and returns its bounds in
 * the world; Overlaps compares such bounds before it asks Bullet about contact. Enabling enters a
 * collider or rigidbody into the physics space, and the two Report methods pass enters and exits
 * to the owner's listeners.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/bullet.inl"
#include "engine/physics/physics_3d.h"
#include "engine/scene/type.h"

namespace engine {

void Collider::Describe(Type<Collider>& type)
{
    type.Base<ColliderBase>().Field("center", &Collider::_center);
}

Collider::Collider() : _volume(std::make_unique<btCollisionObject>()) {}

Collider::~Collider() = default;

bool Collider::Overlaps(const Collider& other) const
{
    const Bounds& own = WorldBounds();
    const Bounds& others = other.WorldBounds();
    const Vec3 apart = others.center - own.center;
    if (!glm::all(glm::lessThanEqual(glm::abs(apart), own.extents + others.extents)))
        return false;
    // Each volume's transform is relative to the centre of its own bounds, so only the gap between
    // the centres is added. The numbers stay small however far both are from the origin.
    return AreTouching(*_volume, other._volume->getCollisionShape(), At(apart) * other._volume->getWorldTransform());
}

void Collider::OnEnabled()
{
    Physics3D::Get().Space().Add(*this);
}

Bounds Collider::Place() const
{
    const Vec3 center = Owner().TransformPoint(_center);
    btCollisionShape* shape = IsFinite(center) ? Shape(Owner().WorldScale()) : nullptr;
    _volume->setCollisionShape(shape);
    if (shape == nullptr)
        return {center};

    const Quat rotation = Owner().Rotation();
    const btTransform turned(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w));
    btVector3 min;
    btVector3 max;
    shape->getAabb(turned, min, max);
    const Bounds local = Bounds::FromCorners(FromBullet(min), FromBullet(max));
    // Shifts the shape so that its bounds are centred on the origin, and the returned centre makes
    // up for it. If the turned shape spans -1 to 3 along x, the volume moves by -1 and the centre
    // by +1, with an extent of 2.
    _volume->setWorldTransform(At(-local.center) * turned);
    return {center + local.center, local.extents};
}

void Collider::ReportEnter(Collider& other)
{
    NotifyListeners(Owner(), &ITriggerListener3D::OnTriggerEnter, other);
}

void Collider::ReportExit(Collider& other)
{
    NotifyListeners(Owner(), &ITriggerListener3D::OnTriggerExit, other);
}

void Rigidbody::OnEnabled()
{
    Physics3D::Get().Space().AddBody(*this);
}

} // namespace engine
