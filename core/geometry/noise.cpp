/*
 * Turns a seed and a few settings into a grid of heights, and such a grid into a grey texture.
 * GenerateNoiseMap draws its octaves first, sums them for each cell row by row, and normalises
 * last, since the range is known only once every cell is done.
 */
#include "core/geometry/noise.h"

#include "engine/base/random.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>

using namespace engine;

AssetRef<Texture> NoiseMap::ToTexture() const
{
    std::vector<Color> greys;
    greys.reserve(heights.size());
    for (const float height : heights)
        greys.push_back(Lerp(kBlack, kWhite, height));
    auto texture = MakeAsset<Texture>(size);
    texture->SetPixels(greys);
    texture->Apply();
    return texture;
}

namespace Noise {
namespace {

constexpr int kFarthestOctave = 100000;
constexpr float kSmallestScale = 0.0001F;

struct Octave {
    Vec2 offset{};
    float amplitude = 1;
    float frequency = 1;
};

// Persistance 0.5 and lacunarity 2 give amplitudes 1, 0.5, 0.25 and frequencies 1, 2, 4. The order
// of draws fixes what a seed produces. A count of 0 or less gives no octaves.
std::vector<Octave> DrawOctaves(int seed, int count, float persistance, float lacunarity, Vec2 offset)
{
    RandomGenerator generator(seed);
    std::vector<Octave> octaves;
    for (Octave next; std::ssize(octaves) < count; next.amplitude *= persistance, next.frequency *= lacunarity) {
        next.offset.x = static_cast<float>(generator.Range(-kFarthestOctave, kFarthestOctave)) + offset.x;
        next.offset.y = static_cast<float>(generator.Range(-kFarthestOctave, kFarthestOctave)) - offset.y;
        octaves.push_back(next);
    }
    return octaves;
}

void Normalise(std::vector<float>& heights)
{
    if (heights.empty())
        return;
    // The limits are copies, so overwriting the heights below does not disturb them.
    const auto [lowest, highest] = std::ranges::minmax(heights);
    for (float& height : heights)
        height = InverseLerp(lowest, highest, height);
}

} // namespace

NoiseMap GenerateNoiseMap(int mapWidth, int mapHeight, int seed, float scale, int octaves, float persistance,
                          float lacunarity, Vec2 offset)
{
    for (const int side : {mapWidth, mapHeight})
        if (side < 0 || side > Texture::kLargestSide)
            throw ArgumentOutOfRange("map size", side);
    const std::vector<Octave> layers = DrawOctaves(seed, octaves, persistance, lacunarity, offset);
    // Keeps the division by scale below away from zero.
    if (scale <= 0)
        scale = kSmallestScale;

    NoiseMap map{{mapWidth, mapHeight}};
    for (int y = 0; y < mapHeight; ++y) {
        for (int x = 0; x < mapWidth; ++x) {
            const Vec2 fromCentre = Vec2(x, y) - Vec2(map.size) / 2.0F;
            float height = 0;
            // The offset is added before scaling, so it is measured in cells and shifts each
            // octave alike.
            for (const Octave& layer : layers)
                height += layer.amplitude * glm::perlin((fromCentre + layer.offset) / scale * layer.frequency);
            map.heights.push_back(height);
        }
    }
    Normalise(map.heights);
    return map;
}

} // namespace Noise
