/*
 * Pins the numeric edge cases of the small maths helpers: clamping, rounding direction, empty
 * ranges, shared edges and zero weights. The helpers are static functions called with literal
 * arguments, so the arithmetic can be followed by hand. Tests that draw random results or read the
 * log create a Stage before they call a helper.
 */
#include "core/foundation/color_extensions.h"
#include "core/foundation/date_time_helpers.h"
#include "core/foundation/float_extensions.h"
#include "core/foundation/math_helpers.h"
#include "core/foundation/rect_extensions.h"
#include "core/foundation/vector_extensions.h"
#include "tests/support/stage.h"

namespace test {
namespace {

using namespace Brackenloft::Core;

TEST(Remapping, OneFormClampsAndTheOtherDoesNot)
{
    EXPECT_EQ(BLMathf::Remap(0, 10, 100, 200, 5), 150);
    EXPECT_EQ(BLMathf::Remap(0, 10, 100, 200, 12), 200);
    // A reversed source range works too: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(BLMathf::Remap(10, 0, 0, 1, 2.5F), 0.75F);
    EXPECT_EQ(BLMathf::Remap(4, 4, 100, 200, 9), 100);
    // Takes the value first and extrapolates: 12 lies at 1.2 of the way from 0 to 10, giving 100 +
    // 1.2 * 100.
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(12, 0, 10, 100, 200), 220);
    // An empty source range is reported as -1 here, while the clamping form returns the start of
    // the target range.
    EXPECT_EQ(FloatExtensions::Remap(9, 4, 4, 100, 200), -1);
}

TEST(Timestamps, CountTenthsOfASecondFromTheirOwnOrigin)
{
    using namespace std::chrono;
    const sys_days origin = 2020y / October / 17;
    EXPECT_EQ(DateTimeHelpers::ConvertToUnixTimestamp(origin + 1250ms), 12);
    // Rounds down, not towards zero: about -0.5 becomes -1.
    EXPECT_EQ(DateTimeHelpers::ConvertToUnixTimestamp(origin - 50ms), -1);
    EXPECT_EQ(DateTimeHelpers::ConvertToUnixTimestamp(origin + 1s), 9) << "the factor is a little under a hundredth";
}

TEST(Geometry, VectorsTurnCounterClockwiseAndRoundToEven)
{
    EXPECT_THAT(Vector2Extensions::RotateAround({2, 1}, {1, 1}, kPi / 2), IsNear(Vec2(1, 2)));
    EXPECT_EQ(Vector3Extensions::Round({2.5F, -3.5F, 0.6F}), Vec3(2, -4, 1));
    // In both cases the second vector is the cross product of the normal and the first.
    EXPECT_THAT(MathHelpers::CalculateTangentAndBiTangent(kRight), Pair(IsNear(kForward), IsNear(-kUp)));
    EXPECT_THAT(MathHelpers::CalculateTangentAndBiTangent(kUp), Pair(IsNear(kForward), IsNear(kRight)));
}

TEST(Geometry, EdgesBelongToOneSideOnly)
{
    const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_TRUE(MathHelpers::ContainsPoint(square, {1, 1}));
    EXPECT_TRUE(MathHelpers::ContainsPoint(square, {0, 1}));
    EXPECT_FALSE(MathHelpers::ContainsPoint(square, {2, 1}));
    EXPECT_FALSE(MathHelpers::ContainsPoint({}, {0, 0}));

    Rect area;
    EXPECT_TRUE(RectExtensions::Intersects({0, 0, 2, 2}, {1, 1, 2, 2}, area));
    EXPECT_EQ(area, (Rect{1, 1, 1, 1}));
    // Rectangles that only touch do not intersect, and the output is reset instead of keeping the
    // previous overlap.
    EXPECT_FALSE(RectExtensions::Intersects({0, 0, 1, 1}, {1, 0, 1, 1}, area));
    EXPECT_EQ(area, Rect{});
}

TEST(WeightedSelection, NeverPicksWhatHasNoWeight)
{
    Stage stage;
    std::array<int, 3> counts{};
    for (int i = 0; i < 1000; ++i)
        ++counts.at(MathHelpers::RandomWeightedSelect(std::array{1, 0, 3}));
    EXPECT_EQ(counts[1], 0);
    // Weight 3 out of a total of 4 gives 750 expected picks in 1000.
    EXPECT_NEAR(counts[2], 750, 50);

    EXPECT_EQ(MathHelpers::RandomWeightedSelect(std::array{0, 0}), -1);
    EXPECT_THAT(stage.Log().TakeErrors(), ElementsAre("[RandomWeightedSelect] Shouldn't come here!, Investigate!"));
}

TEST(ColourVariation, ShiftsSaturationValueOrHue)
{
    using namespace ColorExtensions;
    Stage stage;
    // Red has saturation 1 and value 1, so the offsets give 0.5 and 2. The value is not clamped,
    // hence a red channel of 2, and the alpha of 0.3 is replaced by 1.
    EXPECT_THAT(AddColorVariationSV(kRed.WithAlpha(0.3F), {-0.5F, -0.5F}, {1, 1}), IsNear(Color{2, 1, 1, 1}));

    std::vector<Color> triad(30);
    for (Color& color : triad)
        color = GetColorHueVariation(kRed, ColorScheme::CS_Triadic);
    EXPECT_THAT(triad, AllOf(Each(AnyOf(IsNear(kRed), IsNear(kGreen), IsNear(kBlue))), Contains(IsNear(kBlue))));
}

} // namespace
} // namespace test
