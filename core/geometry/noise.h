#pragma once

#include "engine/render/texture.h"

#include <vector>

/// A grid of heights from 0 to 1.
struct NoiseMap {
    engine::Vec2Int size{};
    /// Row by row.
    std::vector<float> heights;

    /// In greys.
    engine::AssetRef<engine::Texture> ToTexture() const;
};

namespace Noise {

/// Sums octaves of Perlin noise and stretches the result over 0..1; a map without relief is all 0. Throws for a map
/// larger than any texture.
NoiseMap GenerateNoiseMap(int mapWidth, int mapHeight, int seed, float scale, int octaves, float persistance,
                          float lacunarity, engine::Vec2 offset);

} // namespace Noise
