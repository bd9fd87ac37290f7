#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_space.h"

namespace engine {

using RaycastHit = Hit<Collider>;

/// Reports 3D contacts and casts against 3D colliders.
/// A cast hits enabled colliders, triggers too, but not one that it starts in. Its direction is a unit vector.
class Physics3D : public Service<Physics3D> {
public:
    /// Replaces `hits` by all that the ray hits, nearest first.
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = INFINITY,
                           LayerMask layers = kDefaultRaycastLayers);
    /// The first thing in the way of an upright box that moves along the ray.
    static std::optional<RaycastHit> BoxCast(const Ray& ray, Vec3 halfExtents, float maxDistance = INFINITY,
                                             LayerMask layers = kDefaultRaycastLayers);

    void Update() { _space.ReportContacts(); }
    PhysicsSpace<Collider>& Space() { return _space; }

private:
    static std::optional<RaycastHit> CastRay(Collider& collider, const Ray& ray, float maxDistance);
    static std::optional<RaycastHit> CastBox(Collider& collider, const Ray& ray, Vec3 halfExtents, float maxDistance);

    PhysicsSpace<Collider> _space;
    std::vector<RaycastHit> _boxHits;
};

} // namespace engine
