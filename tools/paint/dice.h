#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace paint {

/// Random numbers that belong to a place, so that changing one corner of a picture leaves the rest as it was.
class Dice {
public:
    Dice(glm::ivec2 place, int salt)
        : _state(Scramble(Scramble(Scramble(std::uint32_t(salt)) + std::uint32_t(place.x)) + std::uint32_t(place.y)))
    {
    }

    /// From 0 up to 1.
    float Share() { return float(Scramble(_state += kStride) >> kSpareBits) * 0x1p-24f; }
    float Between(float low, float high) { return glm::mix(low, high, Share()); }
    float Within(float reach) { return Between(-reach, reach); }
    glm::vec2 Offset(float reach) { return {Within(reach), Within(reach)}; }

private:
    static constexpr std::uint32_t kStride = 0x9e3779b9;
    static constexpr int kSpareBits = 8;

    static std::uint32_t Scramble(std::uint32_t bits)
    {
        bits = (bits ^ (bits >> 16)) * 0x7feb352d;
        bits = (bits ^ (bits >> 15)) * 0x846ca68b;
        return bits ^ (bits >> 16);
    }

    std::uint32_t _state;
};

/// Smooth noise from -1 to 1 in each component, with features one unit across.
inline glm::vec2 Noise(glm::vec2 point, int salt)
{
    const glm::ivec2 cell = glm::floor(point);
    const glm::vec2 share = glm::smoothstep(0.0f, 1.0f, point - glm::vec2(cell));
    const auto at = [&](int x, int y) { return Dice(cell + glm::ivec2(x, y), salt).Offset(1); };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), share.x), glm::mix(at(0, 1), at(1, 1), share.x), share.y);
}

} // namespace paint
