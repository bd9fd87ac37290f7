/*
 * Converts the authored waypoints to world space on each call, so the result follows the object
 * when it moves.
 */
#include "engine/camera/smooth_path.h"

#include "engine/scene/type.h"

namespace engine {

void SmoothPath::Describe(Type<SmoothPath>& type)
{
    type.Field("waypoints", &SmoothPath::_waypoints);
}

std::vector<Vec3> SmoothPath::WorldWaypoints() const
{
    std::vector<Vec3> points = _waypoints;
    for (Vec3& point : points)
        point = Owner().TransformPoint(point);
    return points;
}

} // namespace engine
