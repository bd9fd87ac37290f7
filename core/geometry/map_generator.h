#pragma once

#include "core/geometry/noise_parameters.h"

/// Holds noise parameters for authoring.
class MapGenerator : public NoiseParameters {
public:
    static void Describe(engine::Type<MapGenerator>& type);

    bool autoUpdate = false;
};
