#pragma once

#include "engine/base/color.h"

/// Random variations on a colour.
namespace Brackenloft::Core::ColorExtensions {

enum class ColorScheme {
    CS_Monochromatic,
    CS_Complementary,
    CS_SplitComplementary,
    CS_Triadic,
    CS_Tetradic,
    CS_Analogous
};

/// Shifts the saturation, then the value, by a draw from each range. The result is opaque and is not clamped.
engine::Color AddColorVariationSV(engine::Color color, engine::Vec2 saturationOffsetRange,
                                  engine::Vec2 valueOffsetRange);

/// One of the colours that go with this one in the scheme, which may be the colour itself.
engine::Color GetColorHueVariation(engine::Color color, ColorScheme colorScheme);

} // namespace Brackenloft::Core::ColorExtensions
