/*
 * Runs a routine that tweens the figure to one waypoint after another and waits for each tween to
 * end before the next leg.
 */
#include "game/world/figures/patrol_path_2d.h"

#include "engine/tween/tweens.h"

using namespace engine;

void PatrolPath2D::Describe(Type<PatrolPath2D>& type)
{
    type.Field("_waypoints", &PatrolPath2D::_waypoints)
        .Field("_startOnStart", &PatrolPath2D::_startOnStart)
        .Field("_speed", &PatrolPath2D::_speed)
        .Field("_ease", &PatrolPath2D::_ease)
        .Field("_defaultRight", &PatrolPath2D::_defaultRight);
}

void PatrolPath2D::OnStarted()
{
    if (_startOnStart)
        StartRoutine(Patrol());
}

Routine PatrolPath2D::Patrol()
{
    if (_waypoints.empty())
        co_await NextFrame();
    for (size_t leg = 0; !_waypoints.empty(); ++leg) {
        // The remainder closes the loop: with 3 waypoints, leg 3 is waypoint 0 again.
        const SceneObject& waypoint = *_waypoints[leg % _waypoints.size()];
        if (_spriteRenderer) {
            const bool goesRight = waypoint.LocalPosition().x > Owner().LocalPosition().x;
            // Flips when heading and drawing disagree: going left with a sprite drawn facing right
            // flips it.
            _spriteRenderer->SetFlipX(goesRight != _defaultRight);
        }
        // Being speed-based, `_speed` is units per second: 6 units at 2 take 3 seconds.
        const Tween move = Tweens::Move(Owner(), waypoint.Position(), _speed).SetSpeedBased().SetEase(_ease);
        while (move.IsActive())
            co_await NextFrame();
    }
}
