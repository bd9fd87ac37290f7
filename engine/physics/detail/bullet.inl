#pragma once

#include "engine/base/math.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline btTransform At(Vec3 position)
{
    return btTransform(btMatrix3x3::getIdentity(), ToBullet(position));
}

/// Without the margin by which Bullet rounds a box's corners.
inline btBoxShape SharpBox(Vec3 halfExtents)
{
    btBoxShape box(ToBullet(glm::abs(halfExtents)));
    box.setMargin(0);
    return box;
}

/// False unless both shapes are there and convex.
inline bool AreTouching(const btCollisionObject& volume, const btCollisionShape* shape, const btTransform& placement)
{
    const btCollisionShape* own = volume.getCollisionShape();
    if (own == nullptr || shape == nullptr || !own->isConvex() || !shape->isConvex())
        return false;
    // The distance leaves margins out, and a sphere is all margin.
    btGjkEpaSolver2::sResults gap{};
    return !btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(own), volume.getWorldTransform(),
                                      static_cast<const btConvexShape*>(shape), placement, {1, 0, 0}, gap) ||
           gap.distance <= own->getMargin() + shape->getMargin();
}

} // namespace engine
