/*
 * Keeps timelines, players and constraints in separate rosters and runs them in three passes, so
 * that the caller decides where in the frame each falls. Timelines and players get the frame's
 * time step.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/constraints.h"
#include "engine/animation/timeline_player.h"
#include "engine/base/time.h"

namespace engine {

void AnimationPlayer::OnEnabled()
{
    AnimationSystem::Get().Add(*this);
}

void AnimationSystem::Add(TimelinePlayer& player)
{
    _timelines.Add(player);
}

void AnimationSystem::Add(Constraint& constraint)
{
    _constraints.Add(constraint);
}

void AnimationSystem::UpdateTimelines()
{
    _timelines.ForEach([](TimelinePlayer& player) { Guarded(player, [&] { player.Advance(Time::Delta()); }); });
}

void AnimationSystem::Update()
{
    _players.ForEach([](AnimationPlayer& player) { Guarded(player, [&] { player.Advance(Time::Delta()); }); });
}

void AnimationSystem::ApplyConstraints()
{
    // Constraints take no time step, and unlike the passes above their calls are not wrapped in
    // Guarded.
    _constraints.ForEach([](Constraint& constraint) { constraint.Apply(); });
}

} // namespace engine
