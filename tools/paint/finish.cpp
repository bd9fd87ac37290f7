#include "tools/paint/finish.h"

#include <algorithm>

namespace paint {
namespace {

constexpr float kShading = 0.085f;
/// Oil shines, so ridges show even in the darkest paint.
constexpr float kGloss = 0.028f;
/// Where thick paint ends on bare canvas, the full slope would show as a speck.
constexpr float kSteepestRidge = 1.3f;

constexpr std::array kThreadProfile = {0.0f, 1.0f, 0.0f, -1.0f};
constexpr float kWeaveSlope = 0.11f;
/// The weave is lost under paint of this height.
constexpr float kWeaveDepth = 1.1f;

constexpr float kSwellWavelength = 9;
constexpr float kFrayWavelength = 2.6f;
constexpr int kWeaveSalt = -2;
constexpr int kSwellSalt = -3;
constexpr int kFraySalt = -4;

float WeaveSlope(glm::ivec2 place)
{
    const auto thread = [](int at) { return kThreadProfile[unsigned(at) % kThreadProfile.size()]; };
    return kWeaveSlope * (thread(place.x) + thread(place.y)) * Dice(place >> 1, kWeaveSalt).Share();
}

/// Positive where the surface faces the light.
float SlopeAt(const Canvas& canvas, int x, int y, glm::ivec2 corner)
{
    const float ridge =
        canvas.HeightAt(x + 1, y) - canvas.HeightAt(x - 1, y) + canvas.HeightAt(x, y + 1) - canvas.HeightAt(x, y - 1);
    const float bareness = std::max(1 - canvas.HeightAt(x, y) / kWeaveDepth, 0.0f);
    return std::clamp(ridge, -kSteepestRidge, kSteepestRidge) + bareness * WeaveSlope(corner + glm::ivec2(x, y));
}

float RaggedAlpha(const Image& underpainting, glm::vec2 point, glm::ivec2 corner, float raggedness)
{
    const glm::vec2 place = point + glm::vec2(corner);
    const glm::vec2 wander =
        glm::mix(Noise(place / kSwellWavelength, kSwellSalt), Noise(place / kFrayWavelength, kFraySalt), 0.4f);
    return underpainting.Smooth(point + raggedness * wander).a;
}

} // namespace

Image Finish(const Canvas& canvas, const Image& underpainting, glm::ivec2 corner, const Brush& brush)
{
    const bool opaque = IsOpaque(underpainting);
    Image picture(underpainting.Size());
    picture.ForEach([&](int x, int y) {
        const float slope = brush.relief * SlopeAt(canvas, x, y, corner);
        const glm::vec3 lit = canvas.ColourAt(x, y) * (1 + kShading * slope) + kGloss * slope;
        const float alpha = opaque ? 1 : RaggedAlpha(underpainting, PixelCentre(x, y), corner, brush.raggedness);
        picture.At(x, y) = {glm::clamp(lit, 0.0f, 1.0f), alpha};
    });
    return picture;
}

} // namespace paint
