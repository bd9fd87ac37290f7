#include "tools/paint/canvas.h"

#include <algorithm>
#include <cmath>

namespace paint {
namespace {

/// A narrow brush has fewer bristles, because finer ones than this, in pixels, would only be noise.
constexpr float kBristleWidth = 1.9f;
constexpr float kTailTaper = 0.3f;
constexpr float kBristleReach = 0.22f;
/// The share of the length over which an empty bristle fades at the tail.
constexpr float kDryLength = 0.45f;
constexpr float kLeastCover = 0.74f;
constexpr float kStreakShade = 0.03f;
constexpr float kFurrowDepth = 0.42f;
/// Strokes of this radius and more stand at their full height.
constexpr float kFullHeightRadius = 9;

// Paint thins out over things of another colour, between these squared differences.
constexpr float kSameThing = 0.09f * 0.09f;
constexpr float kOtherThing = 0.27f * 0.27f;

float Saturate(float value)
{
    return std::min(std::max(value, 0.0f), 1.0f);
}

float SquaredDifference(glm::vec3 first, glm::vec3 second)
{
    return glm::dot(first - second, first - second);
}

/// `across` is the distance from the stroke's spine in pixels.
float BristleLoad(const Stroke& stroke, float across)
{
    const float width = std::max(kBristleWidth, 2 * stroke.radius / (kBristleCount - 1));
    const float place = std::clamp(across / width + kBristleCount / 2.0f, 0.0f, kBristleCount - 1.0f);
    const int index = std::min(int(place), kBristleCount - 2);
    return glm::mix(stroke.bristles[index], stroke.bristles[index + 1], place - float(index));
}

/// `along` runs from -1 at the blunt head to 1 at the narrower tail.
float HalfWidth(const Stroke& stroke, float along)
{
    const float squared = along * along;
    return stroke.radius * (1 - 0.5f * squared * squared * squared) * (1 - kTailTaper * std::max(along, 0.0f));
}

/// Well-loaded bristles touch down sooner and run dry later.
float EndCover(const Stroke& stroke, float along, float load)
{
    const float head = (1 + along - kBristleReach * (1 - load)) * stroke.halfLength;
    const float tail = (1 - along) / (2 * kDryLength * (1 - load) + 1 / stroke.halfLength);
    return Saturate(head) * Saturate(tail);
}

/// Narrows `span` to the x for which |slope * x + offset| is at most `reach`.
void Confine(glm::vec2& span, float slope, float offset, float reach)
{
    constexpr float kLevel = 1e-4f;
    if (std::abs(slope) < kLevel)
        return;
    const float middle = -offset / slope;
    const float half = reach / std::abs(slope);
    span = {std::max(span.x, middle - half), std::min(span.y, middle + half)};
}

} // namespace

Canvas::Canvas(const Image& underpainting) : _underpainting(underpainting), _paint(underpainting)
{
    for (glm::vec4& paint : _paint.Cells())
        paint.w = 0;
}

float Canvas::ErrorAt(int x, int y) const
{
    const glm::vec4 wanted = _underpainting.At(x, y);
    return wanted.a * SquaredDifference(wanted, _paint.At(x, y));
}

void Canvas::Lay(Stroke stroke)
{
    const glm::vec2 normal = Normal(stroke.axis);
    const glm::vec2 middle = stroke.centre + normal * stroke.sag / 2.0f;
    const float halfWidth = stroke.radius + std::abs(stroke.sag) / 2 + 1;
    const glm::vec2 extent = glm::abs(stroke.axis) * stroke.halfLength + glm::abs(normal) * halfWidth;
    const int bottom = std::min(int(middle.y + extent.y), _paint.Height() - 1);
    for (int y = std::max(int(middle.y - extent.y), 0); y <= bottom; ++y) {
        const float down = float(y) + 0.5f - middle.y;
        glm::vec2 span(-extent.x, extent.x);
        Confine(span, stroke.axis.x, stroke.axis.y * down, stroke.halfLength);
        Confine(span, normal.x, normal.y * down, halfWidth);
        const int right = std::min(int(middle.x + span.y), _paint.Width() - 1);
        for (int x = std::max(int(middle.x + span.x), 0); x <= right; ++x)
            Touch(stroke, x, y);
    }
}

inline void Canvas::Touch(const Stroke& stroke, int x, int y)
{
    const glm::vec2 point = PixelCentre(x, y);
    const float along = glm::dot(point - stroke.centre, stroke.axis) / stroke.halfLength;
    const float across = glm::dot(point - stroke.centre, Normal(stroke.axis)) - stroke.sag * (1 - along * along);
    const float inset = HalfWidth(stroke, along) - std::abs(across) + 0.5f;
    if (inset <= 0)
        return;

    // Each bristle slips by its own amount, which frays the edges that the stroke runs into.
    const float load = BristleLoad(stroke, across);
    const glm::vec3 beneath = _underpainting.Nearest(point + stroke.slip * (0.5f + load / 2));
    const float belonging = (kOtherThing - SquaredDifference(beneath, stroke.subject)) / (kOtherThing - kSameThing);
    const float cover =
        Saturate(inset) * Saturate(belonging) * EndCover(stroke, along, load) * glm::mix(kLeastCover, 1.0f, load);

    const float body = stroke.thickness * std::min(stroke.radius / kFullHeightRadius, 1.0f);
    const float height = body * (1 - along / 3) * (1 + kFurrowDepth * (2 * load - 1));
    const glm::vec4 paint(stroke.colour * (1 + kStreakShade * (2 * load - 1)), height);
    _paint.At(x, y) = glm::mix(_paint.At(x, y), paint, cover);
}

} // namespace paint
