/*
 * Describes the authored noise settings and lifts values that are too low to their minimum.
 * noiseScale is left alone here, as GenerateNoiseMap replaces a scale of zero or less.
 */
#include "core/geometry/noise_parameters.h"

#include "engine/scene/type.h"

using namespace engine;

void NoiseParameters::Describe(Type<NoiseParameters>& type)
{
    type.Field("mapWidth", &NoiseParameters::mapWidth)
        .Field("mapHeight", &NoiseParameters::mapHeight)
        .Field("noiseScale", &NoiseParameters::noiseScale)
        .Field("octaves", &NoiseParameters::octaves)
        .Field("persistance", &NoiseParameters::persistance)
        .Field("lacunarity", &NoiseParameters::lacunarity)
        .Field("seed", &NoiseParameters::seed)
        .Field("offset", &NoiseParameters::offset);
}

void NoiseParameters::OnValidate()
{
    mapWidth = std::max(mapWidth, 1);
    mapHeight = std::max(mapHeight, 1);
    // Below 1, later octaves would get coarser instead of finer.
    lacunarity = std::max(lacunarity, 1.0F);
    octaves = std::max(octaves, 0);
}
