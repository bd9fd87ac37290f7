/*
 * Wanders by picking a random offset, snapping it to the navmesh and walking there, again and
 * again. Creation sets up the agent and warps it to a first place; enabling starts the `Wander`
 * routine, which needs that agent, and disabling stops it.
 */
#include "game/world/figures/agent_move_to_random_pos_2d.h"

#include "core/foundation/bl_random.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/type.h"

using namespace engine;
using namespace Brackenloft::Core;

namespace {

constexpr float kFirstPlaceRadius = 10;

} // namespace

void AgentMoveToRandomPos2D::Describe(Type<AgentMoveToRandomPos2D>& type)
{
    type.Field("_leftRightOnly", &AgentMoveToRandomPos2D::_leftRightOnly)
        .Field("_minMaxDistPerMove", &AgentMoveToRandomPos2D::_minMaxDistPerMove)
        .Field("_maxDistanceFromNavMesh", &AgentMoveToRandomPos2D::_maxDistanceFromNavMesh);
}

Vec3 AgentMoveToRandomPos2D::RandomNavmeshLocation2D(float radius) const
{
    // The radius is an upper bound for free movement, but the exact distance with
    // `_leftRightOnly`: 5 gives x + 5 or x - 5.
    const Vec3 candidate = Owner().Position() + Vec3(RandomDirection() * radius, 0);
    if (const std::optional<Vec3> found = NavMesh::SamplePosition(candidate, _maxDistanceFromNavMesh))
        return *found;
    Log::Error("[AgentMoveToRandomPosOnScreen::RandomNavmeshLocation2D] Didn't find pos on navmesh, increase "
               "maxDistanceFromNavMesh?");
    return Owner().Position();
}

void AgentMoveToRandomPos2D::OnCreated()
{
    _agent = GetComponent<NavMeshAgent>();
    _agent->SetUpdateRotation(true);
    // Keeps the agent from tilting the figure to the navmesh's up axis.
    _agent->SetUpdateUpAxis(false);
    _agent->Warp(RandomNavmeshLocation2D(kFirstPlaceRadius));
}

Vec2 AgentMoveToRandomPos2D::RandomDirection() const
{
    if (_leftRightOnly)
        return {BLRandom::RandomTrueFalse() ? -1 : 1, 0};
    return Random::InsideUnitCircle();
}

Routine AgentMoveToRandomPos2D::Wander()
{
    for (;;) {
        _agent->SetDestination(RandomNavmeshLocation2D(BLRandom::RangeMinMax(_minMaxDistPerMove)));
        while (_agent->HasPath())
            co_await NextFrame();
        // Guarantees a pause in every round. If a destination yields no path, the inner loop is
        // skipped, and without this the routine would spin without giving the frame back.
        co_await NextFrame();
    }
}
