#pragma once

#include "engine/navigation/nav_mesh_agent.h"

/// Lets a figure with an agent wander from one nearby point of the floor to the next.
class AgentMoveToRandomPos2D : public engine::Component {
public:
    static void Describe(engine::Type<AgentMoveToRandomPos2D>& type);

    /// A point of the floor near the figure; its own place, with an error, when none is found.
    engine::Vec3 RandomNavmeshLocation2D(float radius) const;

protected:
    void OnCreated() override;
    void OnEnabled() override { _wandering = StartRoutine(Wander()); }
    void OnDisabled() override { _wandering.Stop(); }

private:
    engine::Vec2 RandomDirection() const;
    engine::Routine Wander();

    engine::Ref<engine::NavMeshAgent> _agent;
    bool _leftRightOnly = false;
    engine::Vec2 _minMaxDistPerMove{1};
    float _maxDistanceFromNavMesh = 10;
    engine::RoutineHandle _wandering;
};
