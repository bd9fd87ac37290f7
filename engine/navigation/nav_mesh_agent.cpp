/*
 * Walks an object along corners worked out by the surface it stands on. SetDestination finds that
 * surface and stores the corners together with the mesh version and position they were made for.
 * Advance replans when either has changed, spends the frame's stride on the corners, and ends by
 * having Face turn the object.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/base/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

/// A heading with less of a sideways part than this leaves the object facing as it was.
constexpr float kLeastSideways = 0.1F;

} // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type)
{
    type.Field("speed", &NavMeshAgent::_speed)
        .Field("updateRotation", &NavMeshAgent::_updateRotation)
        .Field("updateUpAxis", &NavMeshAgent::_updateUpAxis);
}

bool NavMeshAgent::SetDestination(Vec3 point)
{
    if (!IsEnabled() || !Owner().IsActiveInHierarchy() || !IsFinite(point))
        return false;
    NavMesh& navMesh = NavMesh::Get();
    const std::optional<NavMesh::Foothold> foothold = navMesh.FindFoothold(Owner().Position(), NavMesh::kReach);
    if (!foothold)
        return false;

    _surface = foothold->surface;
    _goal = point;
    _meshVersion = navMesh._version;
    _lastPosition = Owner().Position();
    _surface->FindPath(_lastPosition, _goal, _corners);
    return true;
}

void NavMeshAgent::Warp(Vec3 position)
{
    ResetPath();
    if (IsFinite(position))
        Owner().SetPosition(position);
}

void NavMeshAgent::OnEnabled()
{
    NavMesh::Get()._agents.Add(*this);
    if (const std::optional<Vec3> seat = NavMesh::SamplePosition(Owner().Position(), NavMesh::kReach))
        Owner().SetPosition(*seat);
}

void NavMeshAgent::Advance()
{
    if (!HasPath() || _isStopped)
        return;
    const Vec3 start = Owner().Position();
    const bool isPathStale = _meshVersion != NavMesh::Get()._version || start != _lastPosition;
    // SetDestination doubles as the replan, recording the new version and position. If it fails,
    // the old corners can no longer be relied on, so the path is dropped.
    if (isPathStale && !SetDestination(_goal)) {
        ResetPath();
        return;
    }

    Vec3 position = start;
    // One stride may pass several corners. At speed 3.5 and a delta of 0.1 it is 0.35: a corner
    // 0.2 away is reached and erased, and the remaining 0.15 goes towards the next.
    for (float stride = _speed * Time::Delta(); HasPath() && stride > 0;) {
        const float distance = glm::distance(position, _corners.front());
        if (distance > stride) {
            position = Lerp(position, _corners.front(), stride / distance);
            break;
        }
        position = _corners.front();
        stride -= distance;
        _corners.erase(_corners.begin());
    }
    Owner().SetPosition(position);
    // Read back from the object, because the next call compares positions exactly and any rounding
    // in between would force a replan.
    _lastPosition = Owner().Position();
    Face(NormalizedOrZero(position - start));
}

void NavMeshAgent::Face(Vec3 heading)
{
    SceneObject& object = Owner();
    if (_updateUpAxis && !Approximately(object.Up(), _surface->Owner().Up()))
        object.SetRotation(Quat(object.Up(), _surface->Owner().Up()) * object.Rotation());
    // After the half turn the object's right side points along the heading, so the same heading
    // does not turn it back.
    if (_updateRotation && glm::dot(heading, object.Right()) < -kLeastSideways)
        object.SetLocalRotation(glm::normalize(object.LocalRotation() * AngleAxis(180, kUp)));
}

} // namespace engine
