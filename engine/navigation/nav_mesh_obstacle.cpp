/*
 * Keeps an obstacle's outline as world corners, which Footprint fills in when asked and which
 * OnValidate, or Settle after a large enough move, empties again.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

constexpr float kSway = 0.2F;

} // namespace

void NavMeshObstacle::Describe(Type<NavMeshObstacle>& type)
{
    type.Field("outline", &NavMeshObstacle::_outline);
}

void NavMeshObstacle::OnValidate()
{
    // Settle indexes the outline by the footprint's size, so old corners must not outlive a
    // changed outline.
    _footprint.clear();
    NavMesh::Get().Add(*this);
}

void NavMeshObstacle::OnEnabled()
{
    OnValidate();
}

void NavMeshObstacle::OnDisabled()
{
    ++NavMesh::Get()._version;
}

const std::vector<Vec3>& NavMeshObstacle::Footprint()
{
    if (_footprint.empty())
        for (const Vec2 point : _outline.points)
            _footprint.push_back(Owner().TransformPoint(Vec3(point, 0)));
    return _footprint;
}

bool NavMeshObstacle::Settle()
{
    const uint32_t version = Owner().PlacementVersion();
    // The version is recorded even after a mere sway, but distances are measured from the stored
    // corners, so small moves still add up.
    if (std::exchange(_placementVersion, version) == version)
        return false;
    for (size_t i = 0; i < _footprint.size(); ++i) {
        if (glm::distance(_footprint[i], Owner().TransformPoint(Vec3(_outline.points[i], 0))) > kSway) {
            _footprint.clear();
            return true;
        }
    }
    return false;
}

} // namespace engine
