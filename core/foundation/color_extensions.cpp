/*
 * Varies a colour by adding a random offset in HSV space and converting back.
 */
#include "core/foundation/color_extensions.h"

#include "core/foundation/bl_random.h"

#include <array>

using namespace engine;

namespace Brackenloft::Core::ColorExtensions {
namespace {

constexpr float kFullTurn = 360;

int DrawHueOffset(ColorScheme colorScheme)
{
    switch (colorScheme) {
    case ColorScheme::CS_Monochromatic: return 0;
    case ColorScheme::CS_Complementary: return BLRandom::FromList(std::array{0, 180});
    case ColorScheme::CS_SplitComplementary: return BLRandom::FromList(std::array{0, 150, 210});
    case ColorScheme::CS_Triadic: return BLRandom::FromList(std::array{0, 120, 240});
    case ColorScheme::CS_Tetradic: return BLRandom::FromList(std::array{0, 90, 180, 270});
    case ColorScheme::CS_Analogous: return BLRandom::FromList(std::array{0, 30, 330});
    }
    // Reached only by a number cast to the enum that names none of its values.
    throw ArgumentOutOfRange("colorScheme", colorScheme);
}

} // namespace

Color AddColorVariationSV(Color color, Vec2 saturationOffsetRange, Vec2 valueOffsetRange)
{
    // Braces fix the order of the two draws, so a seeded run repeats.
    const Vec3 offset{0, BLRandom::RangeMinMax(saturationOffsetRange), BLRandom::RangeMinMax(valueOffsetRange)};
    return Color::FromHsv(color.ToHsv() + offset);
}

Color GetColorHueVariation(Color color, ColorScheme colorScheme)
{
    // Hue counts in whole turns, so 120 degrees adds a third. The sum is not wrapped here: a hue
    // of 0.9 goes on as about 1.23.
    const Vec3 offset{static_cast<float>(DrawHueOffset(colorScheme)) / kFullTurn, 0, 0};
    return Color::FromHsv(color.ToHsv() + offset).WithAlpha(color.a);
}

} // namespace Brackenloft::Core::ColorExtensions
