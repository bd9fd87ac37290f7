/*
 * Answers questions about world points by taking them into the object's xy plane and asking a
 * WalkMesh, which Mesh brings up to date first. Mesh adopts a finished background bake, then
 * compares plans if the NavMesh version has moved, and bakes on the calling thread if they differ.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/base/jobs.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/type.h"

namespace engine {

void NavMeshSurface::Describe(Type<NavMeshSurface>& type)
{
    type.Field("outlines", &NavMeshSurface::_outlines).Field("holes", &NavMeshSurface::_holes);
}

void NavMeshSurface::BakeAsync()
{
    _nextPlan = PlanWithObstacles();
    // The obstacles are gathered on the calling thread, and the worker reads only its own copy of
    // the plan.
    _nextMesh = Jobs::Get().Run([plan = _nextPlan] { return std::make_unique<WalkMesh>(plan); });
}

bool NavMeshSurface::IsBaking() const
{
    // Taking the result leaves the future invalid, so this is false both before a bake and after
    // Mesh has adopted it.
    return _nextMesh.valid() && !IsReady(_nextMesh);
}

void NavMeshSurface::OnValidate()
{
    _extent = Extent(_outlines);
    NavMesh::Get().Add(*this);
}

void NavMeshSurface::OnEnabled()
{
    OnValidate();
}

void NavMeshSurface::OnDisabled()
{
    ++NavMesh::Get()._version;
}

std::optional<Vec3> NavMeshSurface::NearestPoint(Vec3 point, float maxDistance)
{
    const Vec2 local = Owner().InverseTransformPoint(point);
    const auto ifInReach = [&](Vec2 candidate) {
        const Vec3 world = Owner().TransformPoint(Vec3(candidate, 0));
        return glm::distance(world, point) <= maxDistance ? std::optional(world) : std::nullopt;
    };
    // The box round the outlines is tried first, so that a far point is turned away without
    // calling Mesh, which may bake.
    if (!ifInReach(glm::clamp(local, _extent.Min(), _extent.Max())))
        return std::nullopt;
    const std::optional<Vec2> nearest = Mesh().NearestPoint(local);
    return nearest ? ifInReach(*nearest) : std::nullopt;
}

void NavMeshSurface::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners)
{
    Mesh().FindPath(Owner().InverseTransformPoint(from), Owner().InverseTransformPoint(to), _corners);
    corners.clear();
    for (const Vec2 corner : _corners)
        corners.push_back(Owner().TransformPoint(Vec3(corner, 0)));
}

FloorPlan NavMeshSurface::PlanWithObstacles() const
{
    FloorPlan plan{_outlines, _holes};
    NavMesh::Get().CutObstacles(Owner(), plan);
    return plan;
}

const WalkMesh& NavMeshSurface::Mesh()
{
    const auto adopt = [this](FloorPlan plan, auto bake) {
        // Stored before the bake, since the second use below bakes from this member. It also stays
        // after a failure, so an unchanged plan that failed is not baked again at each question;
        // an empty mesh stands in for it.
        _bakedPlan = std::move(plan);
        if (!Guarded(*this, [&] { _mesh = bake(); }))
            _mesh = std::make_unique<WalkMesh>();
    };

    if (_nextMesh.valid() && !IsBaking()) {
        adopt(std::move(_nextPlan), [this] { return _nextMesh.get(); });
        // The adopted plan dates from when its bake began, so the comparison below must run even
        // if the version has been checked since.
        _checkedVersion.reset();
    }
    // The version also moves for changes elsewhere; comparing the plans spares this surface a
    // needless bake.
    if (const uint32_t version = NavMesh::Get()._version; std::exchange(_checkedVersion, version) != version)
        if (FloorPlan plan = PlanWithObstacles(); !_mesh || plan != _bakedPlan)
            adopt(std::move(plan), [this] { return std::make_unique<WalkMesh>(_bakedPlan); });
    return *_mesh;
}

} // namespace engine
