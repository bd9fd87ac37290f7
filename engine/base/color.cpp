/*
 * Converts between RGB and HSV, with hue as a fraction of a full turn.
 */
#include "engine/base/color.h"

namespace engine {

Color Color::FromHsv(Vec3 hsv)
{
    const Vec3 sectors = glm::fract(hsv.x + Vec3(3, 2, 1) / 3.0F) * 6.0F;
    const Vec3 pureHue = glm::clamp(glm::abs(sectors - 3.0F) - 1.0F, 0.0F, 1.0F);
    return FromVector({hsv.z * LerpUnclamped(Vec3(1), pureHue, hsv.y), 1});
}

Vec3 Color::ToHsv() const
{
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    if (chroma == 0 || value == 0)
        return {0, 0, value};
    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    // The sector is negative where red leads and blue exceeds green: (1, 0, 0.5) gives -0.5, which
    // fract wraps to hue 0.917.
    return {glm::fract(sector / 6), chroma / value, value};
}

} // namespace engine
