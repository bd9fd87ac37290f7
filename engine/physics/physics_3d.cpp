/*
 * Casts rays and upright boxes against one 3D collider at a time. StretchPast cuts a cast down to
 * the part near the collider and shifts it to the middle of the bounds, where _volume lies. Bullet
 * tests that short part, and the fraction it returns is turned back into a distance along the
 * whole ray. WorldBounds is asked before _volume is read, since it runs Place when the placement
 * is stale.
 */
#include "engine/physics/physics_3d.h"

#include "engine/physics/detail/bullet.inl"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine {
namespace {

// Makes a stretch begin clear of the collider. Without it, a ray aimed along a box's diagonal
// would start right on the corner, at fraction 0, which CastRay turns down.
constexpr float kRunUp = 0.1F;

/// The part of a cast that passes a collider, seen from the middle of its bounds. Bullet's casts are exact only
/// when they are short.
struct Stretch {
    float start = 0;
    float end = 0;
    btTransform from;
    btTransform to;

    float DistanceAt(float fraction) const { return LerpUnclamped(start, end, fraction); }
};

std::optional<Stretch> StretchPast(const Bounds& bounds, Vec3 halfExtents, const Ray& ray, float maxDistance)
{
    const Ray local{ray.origin - bounds.center, ray.direction};
    // Distance along the ray to the point closest to the middle, which holds only for a unit
    // direction. With the middle 10 ahead and extents of (1, 1, 1), the reach is about 1.83 and
    // the stretch runs from 8.17 to 11.83.
    const float nearest = -glm::dot(local.origin, local.direction);
    const float reach = glm::length(bounds.extents + glm::abs(halfExtents)) + kRunUp;
    const float start = std::max(nearest - reach, 0.0F);
    const float end = std::min(nearest + reach, maxDistance);
    // The first test drops colliders behind the origin or beyond maxDistance, the second those
    // that the ray passes at more than the reach.
    if (start < end && glm::length(local.PointAt(nearest)) <= reach)
        return Stretch{start, end, At(local.PointAt(start)), At(local.PointAt(end))};
    return std::nullopt;
}

} // namespace

void Physics3D::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, LayerMask layers)
{
    Get()._space.CastAll(layers, hits, [&](Collider& collider) { return CastRay(collider, ray, maxDistance); });
}

std::optional<RaycastHit> Physics3D::BoxCast(const Ray& ray, Vec3 halfExtents, float maxDistance, LayerMask layers)
{
    // The member vector keeps its capacity from cast to cast, and CastAll empties it first.
    std::vector<RaycastHit>& hits = Get()._boxHits;
    Get()._space.CastAll(layers, hits,
                         [&](Collider& collider) { return CastBox(collider, ray, halfExtents, maxDistance); });
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RaycastHit> Physics3D::CastRay(Collider& collider, const Ray& ray, float maxDistance)
{
    const std::optional<Stretch> stretch = StretchPast(collider.WorldBounds(), Vec3(0), ray, maxDistance);
    btCollisionObject& volume = *collider._volume;
    if (!stretch || volume.getCollisionShape() == nullptr)
        return std::nullopt;

    btCollisionWorld::ClosestRayResultCallback result(stretch->from.getOrigin(), stretch->to.getOrigin());
    btCollisionWorld::rayTestSingle(stretch->from, stretch->to, &volume, volume.getCollisionShape(),
                                    volume.getWorldTransform(), result);
    // A hit at fraction 0 lies at the very start of the stretch, and is treated as a cast that
    // starts in the collider.
    if (!result.hasHit() || result.m_closestHitFraction <= 0)
        return std::nullopt;
    const float distance = stretch->DistanceAt(result.m_closestHitFraction);
    return RaycastHit{collider, ray.PointAt(distance), FromBullet(result.m_hitNormalWorld), distance};
}

std::optional<RaycastHit> Physics3D::CastBox(Collider& collider, const Ray& ray, Vec3 halfExtents, float maxDistance)
{
    const Bounds& bounds = collider.WorldBounds();
    const std::optional<Stretch> stretch = StretchPast(bounds, halfExtents, ray, maxDistance);
    btCollisionObject& volume = *collider._volume;
    const btBoxShape box = SharpBox(halfExtents);
    // The missing stretch must be ruled out before its start is used. A stretch cut from a longer
    // ray starts out of touch, so AreTouching matters for casts that begin at or near the
    // collider.
    if (!stretch || volume.getCollisionShape() == nullptr || AreTouching(volume, &box, stretch->from))
        return std::nullopt;

    btCollisionWorld::ClosestConvexResultCallback result(stretch->from.getOrigin(), stretch->to.getOrigin());
    btCollisionWorld::objectQuerySingle(&box, stretch->from, stretch->to, &volume, volume.getCollisionShape(),
                                        volume.getWorldTransform(), result, 0);
    if (!result.hasHit())
        return std::nullopt;
    // Bullet's hit point is relative to the middle of the bounds, so the centre is added back. A
    // fraction of 0.25 on a stretch from 8 to 12 gives a distance of 9.
    return RaycastHit{collider, bounds.center + FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
                      stretch->DistanceAt(result.m_closestHitFraction)};
}

} // namespace engine
