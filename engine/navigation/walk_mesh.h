#pragma once

#include "engine/navigation/floor_plan.h"

#include <memory>

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// A baked floor plan, which answers in the plan's own coordinates.
class WalkMesh {
public:
    /// Nowhere to walk.
    WalkMesh();
    /// Bakes the plan; throws as `BakeMesh` does.
    explicit WalkMesh(const FloorPlan& plan);
    ~WalkMesh();

    /// None only when there is nowhere to walk.
    std::optional<Vec2> NearestPoint(Vec2 point) const;
    /// Replaces `corners` by the way from the floor nearest to `from` to the nearest that can be got to `to`.
    void FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& corners) const;

private:
    struct Spot;

    void LabelIslands();
    std::optional<Spot> NearestSpot(Vec2 point, std::optional<int> island) const;
    bool IsInSight(const Spot& from, const Spot& to) const;

    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    /// For each polygon, a number that it shares with those that can be walked to.
    std::vector<int> _islands;
};

} // namespace engine
