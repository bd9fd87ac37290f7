#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

/// An authored track: the points that a smooth curve is to pass through, in its object's space.
class SmoothPath : public Component {
public:
    static void Describe(Type<SmoothPath>& type);

    std::vector<Vec3> WorldWaypoints() const;

private:
    std::vector<Vec3> _waypoints;
};

} // namespace engine
