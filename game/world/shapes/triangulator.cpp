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
    if (crossing->point != hole.bridgePoint) {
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
        const Vec2 a = _vertsInClippedPolygon[place].position;
        const Vec2 b = After(place).position;
        if ((a.y > from.y) == (b.y > from.y))
            continue;
        const float x = LerpUnclamped(a.x, b.x, (from.y - a.y) / (b.y - a.y));
        if (x >= from.x && (!nearest || x < nearest->point.x))
            nearest = {{x, from.y}, place};
    }
    return nearest;
}

size_t Triangulator::FindBridgeEnd(Vec2 from, const Crossing& crossing) const
{
    const std::vector<Vertex>& outline = _vertsInClippedPolygon;
    const size_t next = (crossing.edge + 1) % outline.size();
    size_t end = outline[crossing.edge].position.x > outline[next].position.x ? crossing.edge : next;

    // The edge's right-hand end is in sight, unless the outline reaches into the triangle between it, the crossing
    // and the ray's start. Then the reflex corner in there that lies closest to the ray is in sight.
    const Vec2 candidate = outline[end].position;
    for (size_t place = 0; place < outline.size(); ++place) {
        const Vec2 point = outline[place].position;
        if (!IsConvex(place) && Maths2D::PointInTriangle(from, crossing.point, candidate, point) &&
            IsNearerToTheRay(from, point, outline[end].position))
            end = place;
    }

    // Where earlier bridges end, the outline passes several times, and only one of those corners opens toward us.
    for (size_t place = 0; place < outline.size(); ++place)
        if (outline[place].position == outline[end].position && Faces(place, from))
            return place;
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
