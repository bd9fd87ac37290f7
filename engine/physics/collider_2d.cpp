/*
 * Turns each 2D shape into a closed outline in the world plus a radius, and answers point and
 * overlap queries from it. The outline is cached in _area: Place refills it through the subclass's
 * Trace, and runs only when WorldBounds finds the placement stale. So a query must ask for
 * WorldBounds before it reads _area. From there it goes from cheap to dear: bounds first, then an
 * inside test, then the distance between edges.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/outline.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/type.h"

#include <box2d/b2_distance.h>

namespace engine {
namespace {

/// Shapes this near count as touching. Floats are about this coarse a thousand units from the origin.
constexpr float kTouching = 1e-4F;

// The proxy keeps a pointer to `ends`, so the caller must hold that array for as long as it uses
// the proxy. The index wraps: edge 3 of four points runs from point 3 back to point 0. An outline
// of one point, such as a circle's, gives a single vertex instead of an edge without length.
b2DistanceProxy Edge(std::span<const Vec2> outline, size_t index, float radius, std::array<b2Vec2, 2>& ends)
{
    const Vec2 from = outline[index];
    const Vec2 to = outline[(index + 1) % outline.size()];
    ends = {b2Vec2(from.x, from.y), b2Vec2(to.x, to.y)};
    b2DistanceProxy edge;
    edge.Set(ends.data(), from == to ? 1 : 2, radius);
    return edge;
}

/// Edge by edge, because Box2D measures only convex shapes.
b2DistanceOutput GapBetween(std::span<const Vec2> a, float radiusA, std::span<const Vec2> b, float radiusB)
{
    b2DistanceInput input{.useRadii = true};
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    std::array<b2Vec2, 2> endsA{};
    std::array<b2Vec2, 2> endsB{};
    // Stays infinite when either outline is empty, so nothing counts as touching an empty shape.
    b2DistanceOutput smallest{.pointA = b2Vec2_zero, .distance = INFINITY};
    for (size_t i = 0; i < a.size(); ++i) {
        input.proxyA = Edge(a, i, radiusA, endsA);
        for (size_t j = 0; j < b.size(); ++j) {
            input.proxyB = Edge(b, j, radiusB, endsB);
            b2SimplexCache cache{};
            b2DistanceOutput gap{};
            b2Distance(&gap, &cache, &input);
            if (gap.distance < smallest.distance)
                smallest = gap;
        }
    }
    return smallest;
}

bool AreNear(const Bounds& a, const Bounds& b)
{
    // Allows the same slack as the exact test, so shapes that barely touch are not lost here. Half
    // widths of 1 and 2 with centres 3 apart still pass.
    return glm::all(glm::lessThanEqual(Vec2(glm::abs(a.center - b.center)), Vec2(a.extents + b.extents) + kTouching));
}

} // namespace

void Collider2D::Describe(Type<Collider2D>& type)
{
    type.Base<ColliderBase>().Field("offset", &Collider2D::_offset);
}

void Collider2D::SetOffset(Vec2 offset)
{
    if (std::exchange(_offset, offset) != offset)
        ShapeChanged();
}

bool Collider2D::OverlapPoint(Vec2 point) const
{
    // The distance test adds what Encloses leaves out: the rim that the radius adds, and whole
    // circles, whose single point encloses nothing.
    return AreNear(WorldBounds(), {Vec3(point, 0)}) &&
           (Encloses(_area.outline, point) ||
            GapBetween(_area.outline, _area.radius, {&point, 1}, 0).distance < kTouching);
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const
{
    if (OverlapPoint(point))
        return point;
    // This collider is side A, so pointA lies on its outline, moved out by the radius: a circle of
    // radius 0.5 at the origin answers (0.5, 0) for the point (2, 0).
    const b2DistanceOutput gap = GapBetween(_area.outline, _area.radius, {&point, 1}, 0);
    return std::isfinite(gap.distance) ? Vec2(gap.pointA.x, gap.pointA.y) : ToWorld({});
}

bool Collider2D::Overlaps(const Collider2D& other) const
{
    if (!AreNear(WorldBounds(), other.WorldBounds()))
        return false;
    const Area& a = _area;
    const Area& b = other._area;
    // The empty checks must precede front(). One point of each outline is enough: where no edges
    // meet, an outline lies wholly inside or wholly outside the other, and where they cross the
    // gap is 0.
    return !a.outline.empty() && !b.outline.empty() &&
           (Encloses(a.outline, b.outline.front()) || Encloses(b.outline, a.outline.front()) ||
            GapBetween(a.outline, a.radius, b.outline, b.radius).distance < kTouching);
}

void Collider2D::OnEnabled()
{
    Physics2D::Get().Space().Add(*this);
}

Bounds Collider2D::Place() const
{
    // Trace only appends, so the old points must go first.
    _area.outline.clear();
    Trace(_area);

    const float depth = Owner().Position().z;
    // Starts from a point of the outline, since a box begun at the origin would stretch to take
    // the origin in.
    Bounds bounds{Vec3(_area.outline.empty() ? ToWorld({}) : _area.outline.front(), depth)};
    for (const Vec2 point : _area.outline)
        bounds.Encapsulate(Vec3(point, depth));
    bounds.extents += Vec3(_area.radius, _area.radius, 0);

    // Tested after the radius is added, or every circle would count as flat. A box of size (2, 0)
    // loses its outline here and overlaps nothing, yet still has bounds.
    const bool hasArea = bounds.extents.x > 0 && bounds.extents.y > 0 && IsFinite(bounds.Max());
    if (!hasArea)
        _area.outline.clear();
    return bounds;
}

void Collider2D::ReportEnter(Collider2D& other)
{
    NotifyListeners(Owner(), &ITriggerListener2D::OnTriggerEnter2D, other);
}

void Collider2D::ReportExit(Collider2D& other)
{
    NotifyListeners(Owner(), &ITriggerListener2D::OnTriggerExit2D, other);
}

void BoxCollider2D::Describe(Type<BoxCollider2D>& type)
{
    type.Base<Collider2D>().Field("size", &BoxCollider2D::_size);
}

void BoxCollider2D::SetSize(Vec2 size)
{
    if (std::exchange(_size, size) != size)
        ShapeChanged();
}

void BoxCollider2D::Trace(Area& area) const
{
    // Goes round the box, as neighbours in the list become edges. A size of (2, 1) puts the first
    // corner at (-1, -0.5) from the offset.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        area.outline.push_back(ToWorld(corner * _size / 2.0F));
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type)
{
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::_radius);
}

void CircleCollider2D::Trace(Area& area) const
{
    const Vec3 scale = glm::abs(Owner().WorldScale());
    area.outline.push_back(ToWorld({}));
    // With a radius of 0.5 and a scale of (2, -3) this gives 1.5; a mirrored object keeps a
    // positive radius.
    area.radius = _radius * std::max(scale.x, scale.y);
}

void PolygonCollider2D::Describe(Type<PolygonCollider2D>& type)
{
    type.Base<Collider2D>().Field("points", &PolygonCollider2D::_points);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points)
{
    _points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::Trace(Area& area) const
{
    for (const Vec2 point : _points)
        area.outline.push_back(ToWorld(point));
}

} // namespace engine
