#pragma once

#include "engine/navigation/floor_plan.h"

#include <memory>

class dtNavMesh;

namespace engine {

/// The plan as convex polygons in Detour's form, with the plan's y along z; null when there is nowhere to walk.
/// Edges are true to within about 0.05 units. Throws for a plan that is too large. Any thread may call it.
std::unique_ptr<dtNavMesh> BakeMesh(const FloorPlan& plan);

} // namespace engine
