#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class NavMeshSurface;

/// Walks its object at an even pace over the surface that it stands on. Agents pass through one another.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    void SetSpeed(float speed) { _speed = speed; }
    /// While on, the object is turned half round its y axis when it walks left, and back when it walks right.
    void SetUpdateRotation(bool isOn) { _updateRotation = isOn; }
    /// While on, a walking object's y axis is kept along its surface's.
    void SetUpdateUpAxis(bool isOn) { _updateUpAxis = isOn; }

    /// Finds the way, at once, to the nearest that the agent can get to the point.
    /// False, and nothing changes, when the agent is disabled or stands nowhere near a surface.
    bool SetDestination(Vec3 point);
    /// Where the path ends; without one, where the agent stands.
    Vec3 Destination() const { return HasPath() ? _corners.back() : Owner().Position(); }
    bool HasPath() const { return !_corners.empty(); }
    void ResetPath() { _corners.clear(); }

    /// A stopped agent keeps its path.
    void SetStopped(bool stopped) { _isStopped = stopped; }

    /// Puts the object exactly there, on a surface or not, enabled or not, and forgets the path.
    void Warp(Vec3 position);

protected:
    /// Steps onto the nearest surface.
    void OnEnabled() override;
    void OnDisabled() override { ResetPath(); }

private:
    friend class NavMesh;

    void Advance();
    void Face(Vec3 heading);

    float _speed = 3.5F;
    bool _updateRotation = true;
    bool _updateUpAxis = true;
    bool _isStopped = false;

    Ref<NavMeshSurface> _surface;
    Vec3 _goal{};
    /// The corners that are still ahead.
    std::vector<Vec3> _corners;
    // The path holds while the floor and the object are as the agent left them.
    uint32_t _meshVersion = 0;
    Vec3 _lastPosition{};
};

} // namespace engine
