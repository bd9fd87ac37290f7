#pragma once

#include "tools/paint/brush.h"
#include "tools/paint/dice.h"
#include "tools/paint/flow.h"

#include <array>

namespace paint {

constexpr int kBristleCount = 16;

/// One touch of the brush: a shallow arc of one colour. Lengths are pixels.
struct Stroke {
    /// The middle of the chord, and the unit vector along it from head to tail.
    glm::vec2 centre;
    glm::vec2 axis;
    float halfLength;
    /// How far the arc's middle stands off the chord, toward `Normal(axis)`.
    float sag;
    float radius;
    /// The underpainting's colour under the start, and the paint mixed to stand for it.
    glm::vec3 subject;
    glm::vec3 colour;
    /// How far off the painter believes the underpainting's edges to be.
    glm::vec2 slip;
    float thickness;
    /// How much paint each bristle holds, from 0 to 1.
    std::array<float, kBristleCount> bristles;
};

inline glm::vec2 Normal(glm::vec2 axis)
{
    return {-axis.y, axis.x};
}

/// Plans the strokes of one coat from what lies beneath them.
class StrokePlanner {
public:
    StrokePlanner(const Image& underpainting, const Flow& flow, const Brush& brush, float radius)
        : _underpainting(underpainting), _flow(flow), _brush(brush), _radius(radius)
    {
    }

    Stroke Plan(glm::vec2 start, Dice dice) const;

private:
    glm::vec2 Trace(glm::vec2 start, glm::vec2 heading, float length) const;

    const Image& _underpainting;
    const Flow& _flow;
    const Brush& _brush;
    float _radius;
};

} // namespace paint
