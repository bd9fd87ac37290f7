#pragma once

#include "engine/base/service.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/roster.h"

namespace engine {

/// Everywhere that can be walked on. It knows the surfaces and obstacles, and moves the agents.
class NavMesh : public Service<NavMesh> {
public:
    /// The nearest walkable point within that distance.
    static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
    /// The corners of the way that an agent would take, to the nearest that it can get. None from far off the floor.
    static std::vector<Vec3> CalculatePath(Vec3 from, Vec3 to);

    void Update();

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    friend class NavMeshSurface;

    /// An agent this near a surface belongs to it: far enough to get out of an obstacle that has appeared round it.
    static constexpr float kReach = 3;

    struct Foothold {
        Ref<NavMeshSurface> surface;
        Vec3 point{};
    };

    std::optional<Foothold> FindFoothold(Vec3 point, float maxDistance);
    void Add(NavMeshSurface& surface);
    void Add(NavMeshObstacle& obstacle);
    /// Adds the footprint, in the surface's units, of each obstacle that stands on it.
    void CutObstacles(const SceneObject& surface, FloorPlan& plan) const;

    // These two are not rosters, since creation steps ask for them before their own enable steps have run.
    std::vector<Ref<NavMeshSurface>> _surfaces;
    std::vector<Ref<NavMeshObstacle>> _obstacles;
    Roster<NavMeshAgent> _agents;
    /// Changes whenever a surface's plan may have.
    uint32_t _version = 0;
};

} // namespace engine
