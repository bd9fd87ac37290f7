#pragma once

#include "game/world/shapes/polygon.h"

#include <optional>

namespace Corvin::Geometry {

/// Cuts a polygon into triangles by clipping its ears, after joining each hole to the hull by a bridge of no width.
class Triangulator {
public:
    explicit Triangulator(const Polygon& polygon);

    /// Three indices into the polygon's points for each triangle, clockwise. Logs an error and gives none when stuck,
    /// or when a hole does not lie within the hull.
    std::vector<int> Triangulate();

private:
    struct Vertex {
        engine::Vec2 position{};
        int index = 0;
    };

    struct HoleData {
        int holeIndex = 0;
        /// Of its rightmost point, within the hole.
        int bridgeIndex = 0;
        engine::Vec2 bridgePoint{};
    };

    /// Where a ray to the right first meets the outline, on the edge from that place to the next.
    struct Crossing {
        double x = 0;
        size_t edge = 0;
    };

    void GenerateVertexList(const Polygon& polygon);
    /// False when the outline does not surround the hole.
    bool Bridge(const Polygon& polygon, const HoleData& hole);
    std::optional<Crossing> CastRight(engine::Vec2 from) const;
    /// Where the edge from that place meets the horizontal line through the point.
    std::optional<Crossing> Meets(engine::Vec2 from, size_t place) const;
    /// Whether the edge that the ray meets lies below it, touching it at one end.
    bool IsBelow(const Crossing& crossing, engine::Vec2 from) const;
    size_t FindBridgeEnd(engine::Vec2 from, const Crossing& crossing) const;
    /// A corner that the ray's start can see, at an end of the edge that the ray meets or nearer.
    engine::Vec2 FindCornerInSight(engine::Vec2 from, const Crossing& crossing) const;

    // A place is a position in the outline.

    const Vertex& Before(size_t place) const;
    const Vertex& After(size_t place) const;
    bool IsConvex(size_t place) const;
    /// Whether the point lies within the inner angle at that place.
    bool Faces(size_t place, engine::Vec2 point) const;
    bool IsEar(size_t place) const;

    /// The one outline that is left to clip, counter-clockwise. Both ends of a bridge are in it twice.
    std::vector<Vertex> _vertsInClippedPolygon;
};

} // namespace Corvin::Geometry
