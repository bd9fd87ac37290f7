/*
 * Answers questions about walkable places, and keeps the lists of surfaces, obstacles and agents
 * that this takes. SamplePosition and CalculatePath both start from FindFoothold, which picks the
 * nearest surface in force. Update settles the obstacles and then advances the agents. The version
 * rises when a surface or an obstacle is added or an obstacle reports a change, and CutObstacles
 * turns obstacles into holes of a surface's plan.
 */
#include "engine/navigation/nav_mesh.h"

namespace engine {
namespace {

/// How far before or behind a surface an obstacle may stand.
constexpr float kObstacleDepth = 5;

template <class T>
bool IsInForce(const Ref<T>& component)
{
    return component && component->IsEnabled() && !component->IsDoomed() && component->Owner().IsActiveInHierarchy();
}

template <class T>
void Enlist(std::vector<Ref<T>>& list, T& component)
{
    // Null entries are cleared only here, so the loops over these lists must be ready to meet
    // them; IsInForce tests for null first.
    std::erase(list, nullptr);
    if (std::find(list.begin(), list.end(), &component) == list.end())
        list.emplace_back(component);
}

} // namespace

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance)
{
    const std::optional<Foothold> foothold = Get().FindFoothold(point, maxDistance);
    return foothold ? std::optional(foothold->point) : std::nullopt;
}

std::vector<Vec3> NavMesh::CalculatePath(Vec3 from, Vec3 to)
{
    std::vector<Vec3> corners;
    // FindFoothold already refuses a start that is not finite, so only the goal is tested here. No
    // surface within reach gives an empty path.
    if (const std::optional<Foothold> foothold = Get().FindFoothold(from, kReach); foothold && IsFinite(to))
        foothold->surface->FindPath(from, to, corners);
    return corners;
}

void NavMesh::Update()
{
    // Obstacles come first, so that agents advance with the version already up to date.
    for (const Ref<NavMeshObstacle>& obstacle : _obstacles)
        if (IsInForce(obstacle) && obstacle->Settle())
            ++_version;
    _agents.ForEach([](NavMeshAgent& agent) { agent.Advance(); });
}

std::optional<NavMesh::Foothold> NavMesh::FindFoothold(Vec3 point, float maxDistance)
{
    std::optional<Foothold> nearest;
    if (!IsFinite(point))
        return nearest;
    for (const Ref<NavMeshSurface>& surface : _surfaces) {
        if (!IsInForce(surface))
            continue;
        if (const std::optional<Vec3> found = surface->NearestPoint(point, maxDistance)) {
            nearest = {surface, *found};
            // Narrows the search to the best distance so far. With surfaces 3 and 2 away and a
            // limit of 5, the second is searched within 3 and wins.
            maxDistance = glm::distance(*found, point);
        }
    }
    return nearest;
}

void NavMesh::Add(NavMeshSurface& surface)
{
    Enlist(_surfaces, surface);
    ++_version;
}

void NavMesh::Add(NavMeshObstacle& obstacle)
{
    Enlist(_obstacles, obstacle);
    ++_version;
}

void NavMesh::CutObstacles(const SceneObject& surface, FloorPlan& plan) const
{
    const Rect floor = Extent(plan.outlines);
    for (const Ref<NavMeshObstacle>& obstacle : _obstacles) {
        if (!IsInForce(obstacle))
            continue;
        Outline footprint;
        bool isInPlane = false;
        for (const Vec3 corner : obstacle->Footprint()) {
            // In the surface's own space its plane is z = 0, so x and y give the hole and z the
            // distance from the surface.
            const Vec3 local = surface.InverseTransformPoint(corner);
            footprint.points.emplace_back(local);
            // One corner within the depth is enough, so a tilted obstacle still cuts.
            isInPlane |= std::abs(local.z) <= kObstacleDepth;
        }
        // Compares bounding rectangles only; a footprint that passes may still miss the floor
        // itself.
        if (isInPlane && floor.Overlaps(Extent({footprint})))
            plan.holes.push_back(std::move(footprint));
    }
}

} // namespace engine
