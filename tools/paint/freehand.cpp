#include "tools/paint/freehand.h"

#include "tools/paint/dice.h"

namespace paint {
namespace {

constexpr float kSweepWavelength = 58;
constexpr float kShakeWavelength = 15;
constexpr float kShakeShare = 0.24f;
constexpr int kSweepSalt = -5;
constexpr int kShakeSalt = -6;

/// The wander is smooth, so it is worked out only once for a square of this many pixels a side.
constexpr int kCellSize = 4;

glm::vec2 WanderAt(glm::vec2 place)
{
    return glm::mix(Noise(place / kSweepWavelength, kSweepSalt), Noise(place / kShakeWavelength, kShakeSalt),
                    kShakeShare);
}

} // namespace

Image CopyFreehand(const Image& drawing, glm::ivec2 corner, float tremor)
{
    const glm::ivec2 phase = PhaseInCell(corner, kCellSize);
    Grid<glm::vec2> wander((drawing.Size() + phase) / kCellSize + 1);
    wander.ForEach([&](int x, int y) { wander.At(x, y) = WanderAt(corner - phase + kCellSize * glm::ivec2(x, y)); });

    Image copy(drawing.Size());
    copy.ForEach([&](int x, int y) {
        const glm::vec2 shift = tremor * wander.Smooth(PixelCentre(x + phase.x, y + phase.y) / float(kCellSize));
        copy.At(x, y) = drawing.Smooth(PixelCentre(x, y) + shift);
    });
    return copy;
}

} // namespace paint
