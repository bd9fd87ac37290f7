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

double OutBounce(double t)
{
    if ((t /= d) < (1 / 2.75))
        return c * (7.5625 * t * t) + b;
    if (t < (2 / 2.75))
        return c * (7.5625 * (t -= (1.5 / 2.75)) * t + .75) + b;
    if (t < (2.5 / 2.75))
        return c * (7.5625 * (t -= (2.25 / 2.75)) * t + .9375) + b;
    return c * (7.5625 * (t -= (2.625 / 2.75)) * t + .984375) + b;
}

double InBounce(double t)
{
    return c - OutBounce(d - t) + b;
}

/// The in and the out form, which share their period and amplitude.
double Elastic(double t, bool isIn)
{
    const double p = d * .3;
    const double a = c;
    const double s = p / (2 * kPiD) * std::asin(c / a);
    if (t == 0)
        return b;
    if ((t /= d) == 1)
        return b + c;
    if (isIn)
        return -(a * std::pow(2, 10 * (t -= 1)) * std::sin((t * d - s) * (2 * kPiD) / p)) + b;
    return a * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * kPiD) / p) + c + b;
}

double InOutElastic(double t)
{
    const double p = d * (.3 * 1.5);
    const double a = c;
    const double s = p / (2 * kPiD) * std::asin(c / a);
    if (t == 0)
        return b;
    if ((t /= d / 2) == 2)
        return b + c;
    if (t < 1)
        return -.5 * (a * std::pow(2, 10 * (t -= 1)) * std::sin((t * d - s) * (2 * kPiD) / p)) + b;
    return a * std::pow(2, -10 * (t -= 1)) * std::sin((t * d - s) * (2 * kPiD) / p) * .5 + c + b;
}

const std::map<Ease, double (*)(double)> kPublished{
    {Ease::Linear, [](double t) { return c * t / d + b; }},
    {Ease::InSine, [](double t) { return -c * std::cos(t / d * (kPiD / 2)) + c + b; }},
    {Ease::OutSine, [](double t) { return c * std::sin(t / d * (kPiD / 2)) + b; }},
    {Ease::InOutSine, [](double t) { return -c / 2 * (std::cos(kPiD * t / d) - 1) + b; }},
    {Ease::InQuad, [](double t) { return c * (t /= d) * t + b; }},
    {Ease::OutQuad, [](double t) { return -c * (t /= d) * (t - 2) + b; }},
    {Ease::InOutQuad,
     [](double t) {
         if ((t /= d / 2) < 1)
             return c / 2 * t * t + b;
         --t;
         return -c / 2 * (t * (t - 2) - 1) + b;
     }},
    {Ease::InCubic, [](double t) { return c * (t /= d) * t * t + b; }},
    {Ease::OutCubic, [](double t) { return c * ((t = t / d - 1) * t * t + 1) + b; }},
    {Ease::InOutCubic,
     [](double t) {
         if ((t /= d / 2) < 1)
             return c / 2 * t * t * t + b;
         return c / 2 * ((t -= 2) * t * t + 2) + b;
     }},
    {Ease::InQuart, [](double t) { return c * (t /= d) * t * t * t + b; }},
    {Ease::OutQuart, [](double t) { return -c * ((t = t / d - 1) * t * t * t - 1) + b; }},
    {Ease::InOutQuart,
     [](double t) {
         if ((t /= d / 2) < 1)
             return c / 2 * t * t * t * t + b;
         return -c / 2 * ((t -= 2) * t * t * t - 2) + b;
     }},
    {Ease::InQuint, [](double t) { return c * (t /= d) * t * t * t * t + b; }},
    {Ease::OutQuint, [](double t) { return c * ((t = t / d - 1) * t * t * t * t + 1) + b; }},
    {Ease::InOutQuint,
     [](double t) {
         if ((t /= d / 2) < 1)
             return c / 2 * t * t * t * t * t + b;
         return c / 2 * ((t -= 2) * t * t * t * t + 2) + b;
     }},
    {Ease::InExpo, [](double t) { return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b; }},
    {Ease::OutExpo, [](double t) { return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b; }},
    {Ease::InOutExpo,
     [](double t) {
         if (t == 0)
             return b;
         if (t == d)
             return b + c;
         if ((t /= d / 2) < 1)
             return c / 2 * std::pow(2, 10 * (t - 1)) + b;
         return c / 2 * (-std::pow(2, -10 * --t) + 2) + b;
     }},
    {Ease::InCirc, [](double t) { return -c * (std::sqrt(1 - (t /= d) * t) - 1) + b; }},
    {Ease::OutCirc, [](double t) { return c * std::sqrt(1 - (t = t / d - 1) * t) + b; }},
    {Ease::InOutCirc,
     [](double t) {
         if ((t /= d / 2) < 1)
             return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
         return c / 2 * (std::sqrt(1 - (t -= 2) * t) + 1) + b;
     }},
    {Ease::InElastic, [](double t) { return Elastic(t, true); }},
    {Ease::OutElastic, [](double t) { return Elastic(t, false); }},
    {Ease::InOutElastic, InOutElastic},
    {Ease::InBack, [](double t) { return c * (t /= d) * t * ((1.70158 + 1) * t - 1.70158) + b; }},
    {Ease::OutBack, [](double t) { return c * ((t = t / d - 1) * t * ((1.70158 + 1) * t + 1.70158) + 1) + b; }},
    {Ease::InOutBack,
     [](double t) {
         const double s = 1.70158 * 1.525;
         if ((t /= d / 2) < 1)
             return c / 2 * (t * t * ((s + 1) * t - s)) + b;
         return c / 2 * ((t -= 2) * t * ((s + 1) * t + s) + 2) + b;
     }},
    {Ease::InBounce, InBounce},
    {Ease::OutBounce, OutBounce},
    {Ease::InOutBounce,
     [](double t) {
         if (t < d / 2)
             return InBounce(t * 2) * .5 + b;
         return OutBounce(t * 2 - d) * .5 + c * .5 + b;
     }},
};

TEST(Eases, RunFromNothingToAllWithoutAJump)
{
    for (const Ease ease : EnumValues<Ease>()) {
        for (float t = 0; t < 1; t += 0.0005F)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.0005F), 0.04F) << EnumName(ease) << " at " << t;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::Unset, 0.5F), 0.75F);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25F), 0.0625F);
    EXPECT_GT(Eased(Ease::OutBack, 0.7F), 1);
}

TEST(Eases, FollowThePublishedEquations)
{
    for (const Ease ease : EnumValues<Ease>()) {
        const auto published = kPublished.at(ease == Ease::Unset ? Ease::OutQuad : ease);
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
