#pragma once

#include "engine/scene/type.h"
#include "game/world/level/marker.h"

/// One difference between the two paintings. Below it are the hotspots that find it and the markers that get circled.
class SpotTheDifference_Difference : public engine::Component {
public:
    bool Found() const { return _found; }
    void SetFound(bool b) { _found = b; }

private:
    bool _found = false;
};

/// Where a circle is drawn when its difference is found.
class SpotTheDifferenceMarker : public Marker {
public:
    static void Describe(engine::Type<SpotTheDifferenceMarker>& type)
    {
        type.Field("_gizmoRadius", &SpotTheDifferenceMarker::_gizmoRadius);
    }

private:
    /// Only for whoever places it.
    float _gizmoRadius = 0;
};
