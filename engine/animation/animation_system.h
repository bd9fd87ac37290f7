#pragma once

#include "engine/base/service.h"
#include "engine/scene/roster.h"

namespace engine {

class Constraint;
class TimelinePlayer;

/// A component that plays something. While it is enabled, it is advanced once a frame, after every update.
class AnimationPlayer : public Component {
protected:
    void OnEnabled() override;

private:
    friend class AnimationSystem;

    virtual void Advance(float seconds) = 0;
};

/// Runs the timelines, the animation players and the constraints, each at their place in the frame.
class AnimationSystem : public Service<AnimationSystem> {
public:
    void Add(AnimationPlayer& player) { _players.Add(player); }
    void Add(TimelinePlayer& player);
    void Add(Constraint& constraint);

    void UpdateTimelines();
    void Update();
    void ApplyConstraints();

private:
    Roster<TimelinePlayer> _timelines;
    Roster<AnimationPlayer> _players;
    Roster<Constraint> _constraints;
};

} // namespace engine
