#pragma once

#include "engine/navigation/walk_mesh.h"
#include "engine/scene/scene_object.h"

#include <future>

namespace engine {

/// A floor in its object's xy plane. It bakes itself when it is first asked, and again after its obstacles change.
class NavMeshSurface : public Component {
public:
    static void Describe(Type<NavMeshSurface>& type);

    /// Bakes anew on a worker thread. Until that is done, the surface answers as before.
    void BakeAsync();
    bool IsBaking() const;

    void OnValidate() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavMesh;
    friend class NavMeshAgent;

    // These take and give world points.
    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
    void FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

    FloorPlan PlanWithObstacles() const;
    const WalkMesh& Mesh();

    std::vector<Outline> _outlines;
    std::vector<Outline> _holes;
    Rect _extent;

    std::unique_ptr<WalkMesh> _mesh;
    FloorPlan _bakedPlan;
    std::optional<uint32_t> _checkedVersion;
    std::future<std::unique_ptr<WalkMesh>> _nextMesh;
    FloorPlan _nextPlan;
    std::vector<Vec2> _corners;
};

} // namespace engine
