/*
 * Runs the 2D world and its casts. Update steps the bodies, lets each carry its movement over to
 * its object, and only then reports contacts, so these are found where things now stand. The casts
 * hand the shared space a test for one collider, and get back hits sorted by distance.
 */
#include "engine/physics/physics_2d.h"

#include "engine/base/time.h"

#include <box2d/b2_world.h>

namespace engine {

Physics2D::Physics2D() : _simulation(std::make_unique<b2World>(b2Vec2_zero)) {}

Physics2D::~Physics2D() = default;

void Physics2D::RaycastAll(const Ray& ray, std::vector<RaycastHit2D>& hits, float maxDistance, LayerMask layers)
{
    Get()._space.CastAll(layers, hits, [&](Collider2D& collider) -> std::optional<RaycastHit2D> {
        const std::optional<float> distance = ray.DistanceToPlane(collider.Owner().Position(), kForward);
        if (!distance || *distance < 0 || *distance > maxDistance || !collider.OverlapPoint(ray.PointAt(*distance)))
            return std::nullopt;
        return RaycastHit2D{collider, ray.PointAt(*distance), ray.direction.z > 0 ? -kForward : kForward, *distance};
    });
}

void Physics2D::ReportTriggersPassed(Collider2D& mover, Vec2 from, Vec2 to)
{
    const Vec2 direction = NormalizedOrZero(to - from);
    std::vector<RaycastHit2D> passed;
    Get()._space.CastAll(kAllLayers, passed, [&](Collider2D& other) -> std::optional<RaycastHit2D> {
        // On the way from (0, 0) to (10, 0), a trigger centred at (4, 1) gives 4 along and (4, 0)
        // as the nearest point. A circle of radius 2 holds that point and neither end, so it is
        // passed.
        const float along = glm::dot(Vec2(other.WorldBounds().center) - from, direction);
        const Vec2 nearest = from + direction * Clamp(along, 0.0F, glm::distance(from, to));
        if (!other.IsTrigger() || !other.OverlapPoint(nearest) || other.OverlapPoint(from) || other.OverlapPoint(to))
            return std::nullopt;
        // The distance along the way is what CastAll sorts by, which gives the order met.
        return RaycastHit2D{other, Vec3(nearest, 0), {}, along};
    });
    // Listeners are told only after the search, and any of them may switch off the mover or a
    // later trigger, so both are asked again before each call.
    for (const RaycastHit2D& hit : passed)
        if (hit.collider && hit.collider->IsActiveAndEnabled() && mover.IsActiveAndEnabled())
            NotifyListeners(hit.collider->Owner(), &ITriggerListener2D::OnTriggerEnter2D, mover);
}

void Physics2D::Update()
{
    bool isAnyMoving = false;
    _bodies.ForEach([&isAnyMoving](const Rigidbody2D& body) { isAnyMoving |= body.Velocity() != Vec2(0); });
    if (isAnyMoving) {
        // Without collisions there is nothing to solve, and steps of any length are stable.
        _simulation->Step(Time::Delta(), 1, 1);
        _bodies.ForEach([](Rigidbody2D& body) { body.Carry(); });
    }
    _space.ReportContacts();
}

} // namespace engine
