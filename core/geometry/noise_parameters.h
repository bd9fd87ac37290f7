#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// The authored parameters of a noise map, kept within their limits.
class NoiseParameters : public engine::Component {
public:
    static void Describe(engine::Type<NoiseParameters>& type);

    void OnValidate() override;

    int mapWidth = 1;
    int mapHeight = 1;
    float noiseScale = 0;
    int octaves = 0;
    float persistance = 0;
    float lacunarity = 1;
    int seed = 0;
    engine::Vec2 offset{};
};
