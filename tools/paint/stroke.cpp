#include "tools/paint/stroke.h"

#include <cmath>

namespace paint {
namespace {

// In radii.
constexpr float kShortest = 3;
constexpr float kLongest = 7;
constexpr float kStep = 0.75f;
constexpr float kOverhang = 0.8f;
constexpr float kWobble = 0.3f;
constexpr float kPickUpReach = 2;
constexpr float kThinnest = 0.65f;
constexpr float kWidest = 1.1f;

constexpr float kStopDifference = 0.13f;
/// The share of the way toward the flow that a stroke turns in each step: a loaded brush takes no sharp corners.
constexpr float kPliancy = 0.6f;
constexpr float kSkew = 0.16f;
constexpr float kLeastThickness = 0.35f;

constexpr float kValueShift = 0.042f;
constexpr glm::vec3 kWarmthShift{0.024f, 0.004f, -0.026f};
constexpr glm::vec3 kTintShift{0.009f, -0.009f, 0.008f};
/// Now and then a stroke strays much farther, which keeps a plain wall or sky alive.
constexpr float kAccentShare = 0.1f;
constexpr float kAccentGain = 1.9f;

/// The most that a neighbour's colour can change a stroke's.
constexpr float kMostPickedUp = 0.075f;

/// Wet paint takes up a little of what lies beside it, which ties neighbouring shapes together.
glm::vec3 PickUp(glm::vec3 colour, glm::vec3 neighbour, float amount)
{
    const float difference = glm::distance(colour, neighbour);
    return glm::mix(colour, neighbour, amount * kMostPickedUp / (difference + kMostPickedUp));
}

glm::vec3 MixPaint(glm::vec3 subject, float variety, Dice& dice)
{
    const float gain = dice.Share() < kAccentShare ? variety * kAccentGain : variety;
    // The eye forgives less in the dark, so shifts shrink there, though not to nothing.
    const glm::vec3 room = glm::mix(glm::sqrt(subject), glm::vec3(1), 0.2f);
    glm::vec3 shift(dice.Within(kValueShift));
    shift += dice.Within(1) * kWarmthShift;
    shift += dice.Within(1) * kTintShift;
    return subject + gain * room * shift;
}

} // namespace

Stroke StrokePlanner::Plan(glm::vec2 start, Dice dice) const
{
    const glm::vec2 along = _flow.DirectionAt(start) * (dice.Share() < 0.5f ? 1.0f : -1.0f);
    const float reach = _radius * dice.Between(kShortest, kLongest) / 2;
    const glm::vec2 head = Trace(start, -along, reach);
    const glm::vec2 tail = Trace(start, along, reach);
    const glm::vec2 chord = glm::normalize(tail - head + along);

    Stroke stroke{};
    stroke.centre = (head + tail) / 2.0f;
    stroke.axis = glm::normalize(chord + dice.Within(kSkew) * Normal(chord));
    stroke.halfLength = glm::distance(head, tail) / 2 + kOverhang * _radius;
    stroke.sag = glm::dot(start - stroke.centre, Normal(chord)) + dice.Within(kWobble * _radius);
    stroke.radius = _radius * dice.Between(kThinnest, kWidest);
    stroke.subject = _underpainting.Nearest(start);
    const glm::vec3 neighbour = _underpainting.Nearest(start + dice.Offset(kPickUpReach * _radius));
    const glm::vec3 muddied = PickUp(stroke.subject, neighbour, _brush.variety * dice.Share());
    stroke.colour = MixPaint(muddied, _brush.variety, dice);
    stroke.slip = dice.Offset(_brush.looseness * _radius);
    stroke.thickness = dice.Between(kLeastThickness, 1);
    for (float& bristle : stroke.bristles)
        bristle = dice.Share();
    return stroke;
}

/// Follows the flow until the length is used up or the colour beneath changes.
glm::vec2 StrokePlanner::Trace(glm::vec2 start, glm::vec2 heading, float length) const
{
    const glm::vec3 subject = _underpainting.Nearest(start);
    const float step = kStep * _radius;
    glm::vec2 point = start;
    for (int left = int(length / step); left > 0; --left) {
        const glm::vec2 next = point + step * heading;
        if (glm::distance(glm::vec3(_underpainting.Nearest(next)), subject) > kStopDifference)
            break;
        point = next;
        const glm::vec2 flow = _flow.DirectionAt(point);
        heading = glm::normalize(glm::mix(heading, glm::dot(flow, heading) < 0 ? -flow : flow, kPliancy));
    }
    return point;
}

} // namespace paint
