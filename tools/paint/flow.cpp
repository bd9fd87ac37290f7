#include "tools/paint/flow.h"

#include "tools/paint/dice.h"

#include <array>
#include <cmath>

namespace paint {
namespace {

constexpr std::array kBlurWeights = {0.05f, 0.12f, 0.2f, 0.26f, 0.2f, 0.12f, 0.05f};
constexpr glm::vec3 kLuminance{0.3f, 0.55f, 0.15f};

// Where edges are fainter than the drift, strokes sway about the level as a hand would.
constexpr float kDriftStrength = 0.0012f;
constexpr float kDriftAngle = 0.6f;
constexpr float kDriftWavelength = 130;
constexpr int kDriftSalt = -1;

glm::vec2 Doubled(glm::vec2 slope)
{
    const float steepness = glm::length(slope);
    if (steepness == 0)
        return slope;
    return glm::vec2(slope.y * slope.y - slope.x * slope.x, -2 * slope.x * slope.y) / steepness;
}

glm::vec2 EdgeAt(const Grid<float>& tones, int x, int y)
{
    // Diagonal differences, turned back by an eighth of a turn, favour the axes less than straight ones do.
    const float falling = tones.Clamped(x + 1, y + 1) - tones.At(x, y);
    const float rising = tones.Clamped(x + 1, y) - tones.Clamped(x, y + 1);
    return Doubled({falling + rising, falling - rising});
}

/// The silhouette counts as darker than black, so that it is an edge whatever its colour.
Grid<float> Tones(const Image& image)
{
    Grid<float> tones(image.Size());
    image.ForEach([&](int x, int y) {
        const glm::vec4 pixel = image.At(x, y);
        tones.At(x, y) = (glm::dot(glm::vec3(pixel), kLuminance) + 0.5f) * pixel.a;
    });
    return tones;
}

/// A running sum would be quicker, but would carry the rounding of a change along its whole row.
Grid<glm::vec2> Blur(const Grid<glm::vec2>& grid, glm::ivec2 step)
{
    Grid<glm::vec2> blurred(grid.Size());
    grid.ForEach([&](int x, int y) {
        glm::ivec2 at = glm::ivec2(x, y) - step * int(kBlurWeights.size() / 2);
        glm::vec2 sum(0);
        for (const float weight : kBlurWeights) {
            sum += weight * grid.Clamped(at.x, at.y);
            at += step;
        }
        blurred.At(x, y) = sum;
    });
    return blurred;
}

} // namespace

Flow::Flow(const Image& underpainting, glm::ivec2 corner, int cellSize)
    : _corner(corner), _cellSize(cellSize), _phase(PhaseInCell(corner, cellSize)),
      _edges((underpainting.Size() + _phase + cellSize - 1) / cellSize)
{
    const Grid<float> tones = Tones(underpainting);
    const float weight = 1.0f / float(cellSize * cellSize);
    tones.ForEach([&](int x, int y) {
        _edges.At((x + _phase.x) / cellSize, (y + _phase.y) / cellSize) += weight * EdgeAt(tones, x, y);
    });
    _edges = Blur(Blur(_edges, {1, 0}), {0, 1});
}

glm::vec2 Flow::DirectionAt(glm::vec2 point) const
{
    const float sway = Noise((point + glm::vec2(_corner)) / kDriftWavelength, kDriftSalt).x * 2 * kDriftAngle;
    const glm::vec2 drift = kDriftStrength * glm::vec2(std::cos(sway), std::sin(sway));
    const glm::vec2 doubled = _edges.Smooth((point + glm::vec2(_phase)) / float(_cellSize)) + drift;
    const float angle = std::atan2(doubled.y, doubled.x) / 2;
    return {std::cos(angle), std::sin(angle)};
}

} // namespace paint
