/*
 * Draws a polyline as a strip of triangles that faces the viewer. Draw has TracePath turn the
 * positions into world-space points, asks SideAt for the sideways direction at each, and lays a
 * pair of vertices across the line there. The path, vertices and indices are members that each
 * Draw refills.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/mesh.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

/// How many times its width a sharp corner may be.
constexpr float kMitreLimit = 2;

} // namespace

void LineRenderer::Describe(Type<LineRenderer>& type)
{
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::_positions)
        .Field("useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("loop", &LineRenderer::_loop)
        .Field("startWidth", &LineRenderer::_startWidth)
        .Field("endWidth", &LineRenderer::_endWidth)
        .Field("startColor", &LineRenderer::_startColor)
        .Field("endColor", &LineRenderer::_endColor)
        .Field("textureMode", &LineRenderer::_textureMode)
        .Field("textureScale", &LineRenderer::_textureScale);
}

void LineRenderer::SetWidths(float start, float end)
{
    _startWidth = start;
    _endWidth = end;
}

void LineRenderer::SetColors(Color start, Color end)
{
    _startColor = start;
    _endColor = end;
}

Bounds LineRenderer::WorldBounds() const
{
    Bounds bounds = _useWorldSpace ? BoundsOf(_positions) : BoundsOf(_positions).Transformed(Owner().LocalToWorld());
    // Half the width times the mitre limit is the furthest a corner can reach: widths of 0.2 and
    // 0.4 add 0.4 on each side. It is added after the transform, as widths are in world units.
    bounds.extents += std::max(_startWidth, _endWidth) / 2 * kMitreLimit;
    return bounds;
}

void LineRenderer::Draw(DrawList& list)
{
    const float length = TracePath();
    // SideAt needs at least one segment, and two distinct points also keep the division by
    // `length` below from being by zero.
    if (_path.size() < 2 || MaterialAt(0) == nullptr)
        return;

    _vertices.clear();
    _indices.clear();
    const bool tiles = _textureMode == LineTextureMode::Tile;
    float travelled = 0;
    for (size_t i = 0; i < _path.size(); ++i) {
        if (i > 0) {
            travelled += glm::distance(_path[i - 1], _path[i]);
            // Counted from the vertices so far, -2 and -1 are the previous pair and 0 and 1 the
            // pair about to be added. The second point gives 0, 1, 2, 2, 1, 3.
            for (const int corner : {-2, -1, 0, 0, -1, 1})
                _indices.push_back(static_cast<int>(_vertices.size()) + corner);
        }
        const float share = travelled / length;
        const Vec3 side = SideAt(i, list.GetView().Forward()) * Lerp(_startWidth, _endWidth, share) / 2.0F;
        const Color color = Lerp(_startColor, _endColor, share);
        const float u = tiles ? travelled : share;
        _vertices.push_back({_path[i] - side, Vec2(u, 0) * _textureScale, color});
        _vertices.push_back({_path[i] + side, Vec2(u, 1) * _textureScale, color});
    }
    list.AddTriangles({.material = MaterialAt(0), .repeats = tiles}, Mat4(1), _vertices, _indices);
}

float LineRenderer::TracePath()
{
    _path.clear();
    float length = 0;
    // A loop visits its first position again: 3 positions give 4 steps, the last wrapping to 0.
    // The check for empty avoids a remainder by zero.
    const size_t count = _positions.size() + (_loop && !_positions.empty() ? 1 : 0);
    for (size_t i = 0; i < count; ++i) {
        const Vec3 position = _positions[i % _positions.size()];
        const Vec3 point = _useWorldSpace ? position : Owner().TransformPoint(position);
        // Skipping coincident points leaves no segment without a direction.
        if (!_path.empty() && Approximately(point, _path.back()))
            continue;
        length += _path.empty() ? 0 : glm::distance(point, _path.back());
        _path.push_back(point);
    }
    return length;
}

Vec3 LineRenderer::SideAt(size_t index, Vec3 viewDirection) const
{
    const auto sideOfSegment = [&](size_t segment) {
        return NormalizedOrZero(glm::cross(viewDirection, _path[segment + 1] - _path[segment]));
    };
    // Segment i runs from point i to i + 1, so the last is two below the point count. In a loop,
    // the first and last points both join the last segment to the first, which closes the seam.
    const size_t last = _path.size() - 2;
    const Vec3 before = sideOfSegment(index > 0 ? index - 1 : _loop ? last : 0);
    const Vec3 after = sideOfSegment(index <= last ? index : _loop ? 0 : last);
    const Vec3 mitre = NormalizedOrZero(before + after);
    // The mitre is lengthened to keep the line's width through a corner: a right angle has a dot
    // product of 0.71 and gives 1.41. Turns beyond 120 degrees are held at 2, and a full reversal,
    // which has no mitre, takes the next segment's side.
    return mitre == Vec3(0) ? after : mitre / std::max(glm::dot(mitre, after), 1 / kMitreLimit);
}

} // namespace engine
