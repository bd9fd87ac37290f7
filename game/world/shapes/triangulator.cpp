#include "game/world/shapes/triangulator.h"

#include "engine/base/log.h"
#include "game/world/shapes/maths_2d.h"

using namespace engine;

namespace Corvin::Geometry {
namespace {

constexpr std::string_view kStuck = "Error triangulating mesh. Aborted.";

bool TurnsLeft(Vec2 a, Vec2 b, Vec2 c)
{
    return Maths2D::SideOfLine(a, c, b) == -1;
}

/// Whether, seen from a point, p lies at a smaller angle from the ray to the right than q, or at the same angle
/// and nearer. Both lie right of the point.
bool IsNearerToTheRay(Vec2 from, Vec2 p, Vec2 q)
{
    const glm::dvec2 toP = glm::dvec2(p) - glm::dvec2(from);
    const glm::dvec2 toQ = glm::dvec2(q) - glm::dvec2(from);
    // Their slopes, both multiplied by the two runs so that nothing is divided.
    const double pSlope = std::abs(toP.y) * toQ.x;
    const double qSlope = std::abs(toQ.y) * toP.x;
    return pSlope < qSlope || (pSlope == qSlope && glm::dot(toP, toP) < glm::dot(toQ, toQ));
}

} // namespace

Triangulator::Triangulator(const Polygon& polygon)
{
    GenerateVertexList(polygon);
}

std::vector<int> Triangulator::Triangulate()
{
    std::vector<Vertex>& outline = _vertsInClippedPolygon;
    std::vector<int> tris;
    while (outline.size() >= 3) {
        size_t ear = 0;
        while (ear < outline.size() && !IsEar(ear))
            ++ear;
        if (ear == outline.size()) {
            Log::Error(kStuck);
            return {};
        }
        tris.insert(tris.end(), {After(ear).index, outline[ear].index, Before(ear).index});
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(ear));
    }
    return tris;
}

void Triangulator::GenerateVertexList(const Polygon& polygon)
{
    for (int i = 0; i < polygon.numHullPoints; ++i)
        _vertsInClippedPolygon.push_back({polygon.points[i], i});

    std::vector<HoleData> holes;
    for (int hole = 0; hole < polygon.numHoles; ++hole) {
        HoleData& rightmost = holes.emplace_back(HoleData{hole, 0, polygon.GetHolePoint(0, hole)});
        for (int i = 1; i < polygon.numPointsPerHole[hole]; ++i)
            if (const Vec2 point = polygon.GetHolePoint(i, hole); point.x > rightmost.bridgePoint.x)
                rightmost = {hole, i, point};
    }
    // From the right, so that whatever a bridge could run into is part of the outline already.
    std::stable_sort(holes.begin(), holes.end(),
                     [](const HoleData& a, const HoleData& b) { return a.bridgePoint.x > b.bridgePoint.x; });
    for (const HoleData& hole : holes) {
        if (!Bridge(polygon, hole)) {
            // Left out, the hole would be covered over.
            Log::Error(kStuck);
            _vertsInClippedPolygon.clear();
            return;
        }
    }
}

bool Triangulator::Bridge(const Polygon& polygon, const HoleData& hole)
{
    const std::optional<Crossing> crossing = CastRight(hole.bridgePoint);
    if (!crossing)
        return false;

    std::vector<Vertex> detour;
    const int count = polygon.numPointsPerHole[hole.holeIndex];
    for (int i = 0; i <= count; ++i) {
        const int index = polygon.IndexOfPointInHole((hole.bridgeIndex + i) % count, hole.holeIndex);
        detour.push_back({polygon.points[index], index});
    }
    // A hole that touches the outline opens into it there, and needs no bridge.
    size_t after = crossing->edge;
    if (crossing->x != hole.bridgePoint.x) {
        after = FindBridgeEnd(hole.bridgePoint, *crossing);
        detour.push_back(_vertsInClippedPolygon[after]);
    }
    _vertsInClippedPolygon.insert(_vertsInClippedPolygon.begin() + static_cast<ptrdiff_t>(after) + 1, detour.begin(),
                                  detour.end());
    return true;
}

std::optional<Triangulator::Crossing> Triangulator::CastRight(Vec2 from) const
{
    std::optional<Crossing> nearest;
    for (size_t place = 0; place < _vertsInClippedPolygon.size(); ++place) {
        const std::optional<Crossing> crossing = Meets(from, place);
        // Of the edges that meet the ray at one corner, one that reaches above it is taken, so that the meshes of
        // shapes whose rays only ever crossed the outline keep their bridges.
        if (crossing && crossing->x >= from.x &&
            (!nearest || crossing->x < nearest->x || (crossing->x == nearest->x && IsBelow(*nearest, from))))
            nearest = crossing;
    }
    return nearest;
}

std::optional<Triangulator::Crossing> Triangulator::Meets(Vec2 from, size_t place) const
{
    const Vec2 a = _vertsInClippedPolygon[place].position;
    const Vec2 b = After(place).position;
    // An edge along the ray is met at its ends, which the edges beside it meet as well. A corner on the ray is met,
    // even where the outline only touches the ray.
    if ((a.y > from.y && b.y > from.y) || (a.y < from.y && b.y < from.y) || (a.y == from.y && b.y == from.y))
        return std::nullopt;
    if (a.y == from.y || b.y == from.y)
        return Crossing{a.y == from.y ? a.x : b.x, place};
    // In doubles, so that crossings that lie close together keep their order.
    return Crossing{a.x + (double{from.y} - a.y) * (double{b.x} - a.x) / (double{b.y} - a.y), place};
}

bool Triangulator::IsBelow(const Crossing& crossing, Vec2 from) const
{
    return std::max(_vertsInClippedPolygon[crossing.edge].position.y, After(crossing.edge).position.y) <= from.y;
}

size_t Triangulator::FindBridgeEnd(Vec2 from, const Crossing& crossing) const
{
    const Vec2 end = FindCornerInSight(from, crossing);
    // Where earlier bridges end, the outline passes several times, and only one of those corners opens toward us.
    std::optional<size_t> first;
    for (size_t place = 0; place < _vertsInClippedPolygon.size(); ++place) {
        if (_vertsInClippedPolygon[place].position != end)
            continue;
        if (Faces(place, from))
            return place;
        first = first.value_or(place);
    }
    return *first;
}

Vec2 Triangulator::FindCornerInSight(Vec2 from, const Crossing& crossing) const
{
    // The edge's right-hand end is in sight, unless the outline reaches into the triangle between it, the crossing
    // and the ray's start. Then the reflex corner in there that lies closest to the ray is in sight. When that end
    // lies on the ray, the triangle has no area, and nothing comes between.
    const Vec2 a = _vertsInClippedPolygon[crossing.edge].position;
    const Vec2 b = After(crossing.edge).position;
    const Vec2 candidate = a.x > b.x ? a : b;
    const Vec2 other = a.x > b.x ? b : a;
    if (candidate.y == from.y)
        return candidate;
    // That triangle is the part on the candidate's side of the ray of the one that the whole edge makes with the
    // ray's start. Unlike the crossing, the corners of that one are exact.
    const auto isWithin = [&](Vec2 point) {
        return (point.y - from.y) * (candidate.y - from.y) >= 0 &&
               Maths2D::PointInTriangle(from, other, candidate, point);
    };
    Vec2 end = candidate;
    for (size_t place = 0; place < _vertsInClippedPolygon.size(); ++place) {
        const Vec2 point = _vertsInClippedPolygon[place].position;
        if (point != candidate && !IsConvex(place) && isWithin(point) && IsNearerToTheRay(from, point, end))
            end = point;
    }
    return end;
}

const Triangulator::Vertex& Triangulator::Before(size_t place) const
{
    return place > 0 ? _vertsInClippedPolygon[place - 1] : _vertsInClippedPolygon.back();
}

const Triangulator::Vertex& Triangulator::After(size_t place) const
{
    return _vertsInClippedPolygon[(place + 1) % _vertsInClippedPolygon.size()];
}

bool Triangulator::IsConvex(size_t place) const
{
    return TurnsLeft(Before(place).position, _vertsInClippedPolygon[place].position, After(place).position);
}

bool Triangulator::Faces(size_t place, Vec2 point) const
{
    const Vec2 corner = _vertsInClippedPolygon[place].position;
    const bool isLeftOfArrival = TurnsLeft(Before(place).position, corner, point);
    const bool isLeftOfDeparture = TurnsLeft(corner, After(place).position, point);
    return IsConvex(place) ? isLeftOfArrival && isLeftOfDeparture : isLeftOfArrival || isLeftOfDeparture;
}

bool Triangulator::IsEar(size_t place) const
{
    if (!IsConvex(place))
        return false;
    const Vertex& a = Before(place);
    const Vertex& b = _vertsInClippedPolygon[place];
    const Vertex& c = After(place);
    for (size_t other = 0; other < _vertsInClippedPolygon.size(); ++other) {
        const auto& [position, index] = _vertsInClippedPolygon[other];
        const bool isOwnCorner = index == a.index || index == b.index || index == c.index;
        if (!isOwnCorner && !IsConvex(other) && Maths2D::PointInTriangle(a.position, b.position, c.position, position))
            return false;
    }
    return true;
}

} // namespace Corvin::Geometry
