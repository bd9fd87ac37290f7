#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_space.h"
#include "engine/physics/rigidbody_2d.h"

class b2World;

namespace engine {

using RaycastHit2D = Hit<Collider2D>;

/// Moves the 2D bodies, reports their contacts and finds 2D colliders.
class Physics2D : public Service<Physics2D> {
public:
    Physics2D();
    ~Physics2D();

    /// Replaces `hits` by every enabled collider, triggers too, that a ray in space goes through at the depth of the
    /// collider's object, nearest first.
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit2D>& hits, float maxDistance = INFINITY,
                           LayerMask layers = kDefaultRaycastLayers);

    /// Contacts are found only where things stand, so a fast mover can leap a trigger. This tells the listeners of
    /// each trigger that lies between the two points, and holds neither, that the mover has entered, in the order met.
    /// A trigger counts when it holds the point of the way that is nearest to its middle: exact for circles.
    static void ReportTriggersPassed(Collider2D& mover, Vec2 from, Vec2 to);

    void Update();
    PhysicsSpace<Collider2D>& Space() { return _space; }

private:
    friend class Rigidbody2D;

    std::unique_ptr<b2World> _simulation;
    Roster<Rigidbody2D> _bodies;
    PhysicsSpace<Collider2D> _space;
};

} // namespace engine
