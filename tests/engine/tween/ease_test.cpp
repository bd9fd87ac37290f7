/*
 * Compares the engine's easing curves with a second, independent set of equations. The functions
 * and lambdas here are gathered in kPublished by their Ease, and the second test looks each curve
 * up there and compares it at 1001 points. The first test needs no equations: it looks for jumps
 * and checks a few known values. The reference is computed in double, which keeps its own rounding
 * far below the tolerance.
 */
#include "engine/tween/ease.h"
#include "tests/support/stage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace test {
namespace {

// The classic easing equations as they were published, for a value that starts at b, changes by c over the
// duration d, at the time t. Written in their own form, apart from the engine's mirrored curves, so that the two
// check each other.
constexpr double b = 0;
constexpr double c = 1;
constexpr double d = 1;
constexpr double kPiD = std::numbers::pi;

// Four parabolas of equal steepness that meet at 1. Each branch moves t to the middle of its own
// stretch, where the curve is lowest. At t = 0.5 the second applies: t becomes -0.04545, and
// 7.5625 * 0.002066 + 0.75 = 0.765625.
double OutBounce(double t)
{
    t /= d;
    if (t < (1 / 2.75))
        return c * (7.5625 * t * t) + b;
    if (t < (2 / 2.75)) {
        t -= (1.5 / 2.75);
        return c * (7.5625 * t * t + .75) + b;
    }
    if (t < (2.5 / 2.75)) {
        t -= (2.25 / 2.75);
        return c * (7.5625 * t * t + .9375) + b;
    }
    t -= (2.625 / 2.75);
    return c * (7.5625 * t * t + .984375) + b;
}

// The out curve turned about its centre: at 0.5 it gives 1 - 0.765625 = 0.234375.
double InBounce(double t)
{
    return c - OutBounce(d - t) + b;
}

/// The in and the out form, which share their period and amplitude.
double Elastic(double t, bool isIn)
{
    const double p = d * .3;
    const double a = c;
    // With equal amplitude and change the arcsine is a quarter turn, so this is p / 4 = 0.075.
    const double s = p / (2 * kPiD) * std::asin(c / a);
    // The wave does not quite settle by itself: the in form would start near -0.0005 and the out
    // form end near 1.0005, so both ends are returned outright.
    if (t == 0)
        return b;
    t /= d;
    if (t == 1)
        return b + c;
    if (!isIn)
        return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * kPiD) / p) + c + b;
    // Moves t to the range from -1 to 0, so that the swing grows towards the end.
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * kPiD) / p)) + b;
}

double InOutElastic(double t)
{
    const double p = d * (.3 * 1.5);
    const double a = c;
    const double s = p / (2 * kPiD) * std::asin(c / a);
    if (t == 0)
        return b;
    // From here t runs from 0 to 2, one unit for each half, so the end is at 2.
    t /= d / 2;
    if (t == 2)
        return b + c;
    // Must be noted before the shift below, after which t is below 1 throughout the second half
    // too, except at its very end.
    const bool isFirstHalf = t < 1;
    t -= 1;
    if (isFirstHalf)
        return -.5 * (a * std::pow(2, 10 * t) * std::sin((t * d - s) * (2 * kPiD) / p)) + b;
    return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * kPiD) / p) * .5 + c + b;
}

/// The published equations of the quadratic to the quintic curves differ only in the power, and in a sign that
/// follows its parity.
double InPower(double t, int degree)
{
    t /= d;
    return c * std::pow(t, degree) + b;
}

double OutPower(double t, int degree)
{
    t = t / d - 1;
    // t now lies between -1 and 0, where an even power is positive and an odd one negative. At t =
    // 0.5 the square gives -(0.25 - 1) = 0.75 and the cube -0.125 + 1 = 0.875.
    const double sign = degree % 2 == 0 ? -1 : 1;
    return sign * c * (std::pow(t, degree) + sign) + b;
}

double InOutPower(double t, int degree)
{
    t /= d / 2;
    if (t < 1)
        return c / 2 * std::pow(t, degree) + b;
    // The second half now runs from -1 to 0. For t = 0.75 and the square it is at -0.5, which
    // gives -0.5 * (0.25 - 2) = 0.875.
    t -= 2;
    const double sign = degree % 2 == 0 ? -1 : 1;
    return sign * c / 2 * (std::pow(t, degree) + 2 * sign) + b;
}

double InOutBack(double t)
{
    // The larger overshoot makes up for the halved height of each part. The curve dips to about
    // -0.1, as at t = 0.25, where it is -0.0997.
    const double s = 1.70158 * 1.525;
    t /= d / 2;
    if (t < 1)
        return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

double InOutExpo(double t)
{
    // A power of two never reaches zero: the formulas would give 0.0005 here and 0.9995 at the
    // end, far outside the tolerance of the comparison.
    if (t == 0)
        return b;
    if (t == d)
        return b + c;
    t /= d / 2;
    if (t < 1)
        return c / 2 * std::pow(2, 10 * (t - 1)) + b;
    t -= 1;
    return c / 2 * (-std::pow(2, -10 * t) + 2) + b;
}

double InOutCirc(double t)
{
    t /= d / 2;
    if (t < 1)
        return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    // Keeps the value under the root between 0 and 1 in the second half, as t * t is at most 1.
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

// Unset has no entry and is compared as OutQuad. Any other value added to Ease needs its equation
// here, since at() throws for a missing key.
const std::map<Ease, double (*)(double)> kPublished{
    {Ease::Linear, [](double t) { return c * t / d + b; }},
    {Ease::InSine, [](double t) { return -c * std::cos(t / d * (kPiD / 2)) + c + b; }},
    {Ease::OutSine, [](double t) { return c * std::sin(t / d * (kPiD / 2)) + b; }},
    {Ease::InOutSine, [](double t) { return -c / 2 * (std::cos(kPiD * t / d) - 1) + b; }},
    {Ease::InQuad, [](double t) { return InPower(t, 2); }},
    {Ease::OutQuad, [](double t) { return OutPower(t, 2); }},
    {Ease::InOutQuad, [](double t) { return InOutPower(t, 2); }},
    {Ease::InCubic, [](double t) { return InPower(t, 3); }},
    {Ease::OutCubic, [](double t) { return OutPower(t, 3); }},
    {Ease::InOutCubic, [](double t) { return InOutPower(t, 3); }},
    {Ease::InQuart, [](double t) { return InPower(t, 4); }},
    {Ease::OutQuart, [](double t) { return OutPower(t, 4); }},
    {Ease::InOutQuart, [](double t) { return InOutPower(t, 4); }},
    {Ease::InQuint, [](double t) { return InPower(t, 5); }},
    {Ease::OutQuint, [](double t) { return OutPower(t, 5); }},
    {Ease::InOutQuint, [](double t) { return InOutPower(t, 5); }},
    {Ease::InExpo, [](double t) { return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b; }},
    {Ease::OutExpo, [](double t) { return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b; }},
    {Ease::InOutExpo, InOutExpo},
    {Ease::InCirc, [](double t) { return -c * (std::sqrt(1 - (t / d) * (t / d)) - 1) + b; }},
    {Ease::OutCirc, [](double t) { return c * std::sqrt(1 - (t / d - 1) * (t / d - 1)) + b; }},
    {Ease::InOutCirc, InOutCirc},
    {Ease::InElastic, [](double t) { return Elastic(t, true); }},
    {Ease::OutElastic, [](double t) { return Elastic(t, false); }},
    {Ease::InOutElastic, InOutElastic},
    {Ease::InBack, [](double t) { return c * (t / d) * (t / d) * ((1.70158 + 1) * (t / d) - 1.70158) + b; }},
    {Ease::OutBack,
     [](double t) { return c * ((t / d - 1) * (t / d - 1) * ((1.70158 + 1) * (t / d - 1) + 1.70158) + 1) + b; }},
    {Ease::InOutBack, InOutBack},
    {Ease::InBounce, InBounce},
    {Ease::OutBounce, OutBounce},
    {Ease::InOutBounce,
     [](double t) {
         // Each half plays a whole bounce at double speed and half height: at 0.25 it is
         // InBounce(0.5) / 2 = 0.1171875.
         if (t < d / 2)
             return InBounce(t * 2) * .5 + b;
         return OutBounce(t * 2 - d) * .5 + c * .5 + b;
     }},
};

TEST(Eases, RunFromNothingToAllWithoutAJump)
{
    for (const Ease ease : EnumValues<Ease>()) {
        // The limit leaves room for the steepest honest curve: the in-circular one rises by about
        // 0.032 in its last step of 0.0005.
        for (float t = 0; t < 1; t += 0.0005F)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.0005F), 0.04F) << EnumName(ease) << " at " << t;
    }
    // Unset behaves as the quadratic out curve, 1 - 0.5 * 0.5 = 0.75. The cubic gives 4 * 0.25^3 =
    // 0.0625, and OutBack has to overshoot its goal on the way.
    EXPECT_FLOAT_EQ(Eased(Ease::Unset, 0.5F), 0.75F);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25F), 0.0625F);
    EXPECT_GT(Eased(Ease::OutBack, 0.7F), 1);
}

TEST(Eases, FollowThePublishedEquations)
{
    for (const Ease ease : EnumValues<Ease>()) {
        const auto published = kPublished.at(ease == Ease::Unset ? Ease::OutQuad : ease);
        // Counting in whole steps reaches 0 and 1 exactly, where several equations have a case of
        // their own; adding up 0.001 would miss the end.
        for (int step = 0; step <= 1000; ++step) {
            const double t = step / 1000.0;
            ASSERT_NEAR(Eased(ease, static_cast<float>(t)), published(t), 2e-6) << EnumName(ease) << " at " << t;
        }
    }
    // The in-out forms of these two families are not their in-curves squeezed into each half.
    EXPECT_NEAR(Eased(Ease::InOutElastic, 0.55F), 0.957F, 0.001F);
    float lowest = 0;
    for (float t = 0; t < 0.5F; t += 0.001F)
        lowest = std::min(lowest, Eased(Ease::InOutBack, t));
    EXPECT_NEAR(lowest, -0.1F, 0.001F);
}

} // namespace
} // namespace test
