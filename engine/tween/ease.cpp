#include "engine/tween/ease.h"

#include "engine/base/math.h"

#include <array>

namespace engine {
namespace {

using Curve = float (*)(float);

constexpr float kOvershoot = 1.70158F;
constexpr float kPeriod = 0.3F;

float InBack(float t, float overshoot)
{
    return t * t * ((overshoot + 1) * t - overshoot);
}

float InElastic(float t, float period)
{
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
}

/// Four arcs of one parabola, each a quarter as high as the next.
float InBounce(float t)
{
    constexpr float kSpan = 2.75F;
    const float x = (1 - t) * kSpan;
    const auto arc = [x](float centre, float height) { return height - (x - centre) * (x - centre); };
    return std::max({arc(0, 1), arc(1.5F, 1.0F / 4), arc(2.25F, 1.0F / 16), arc(2.625F, 1.0F / 64)});
}

/// The "in" form of each family, in the enumeration's order. The other two forms are its mirror images.
constexpr std::array<Curve, 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return InElastic(t, kPeriod); },
    [](float t) { return InBack(t, kOvershoot); },
    InBounce,
};

/// The published in-out forms of these two families bend harder than their "in" form squeezed into each half would:
/// they overshoot 1.525 times as far, and swing one and a half times as slowly.
Curve HalfOfInOut(Ease ease, Curve in)
{
    switch (ease) {
    case Ease::InOutElastic: return [](float t) { return InElastic(t, kPeriod * 1.5F); };
    case Ease::InOutBack: return [](float t) { return InBack(t, kOvershoot * 1.525F); };
    default: return in;
    }
}

} // namespace

float Eased(Ease ease, float t)
{
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    const int index = static_cast<int>(ease == Ease::Unset ? Ease::OutQuad : ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: {
        const Curve half = HalfOfInOut(ease, in);
        return t < 0.5F ? half(2 * t) / 2 : 1 - half(2 - 2 * t) / 2;
    }
    }
}

float EasedValue(float from, float to, float t, Ease ease)
{
    return LerpUnclamped(from, to, Eased(ease, t));
}

} // namespace engine
