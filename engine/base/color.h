#pragma once

#include "engine/base/math.h"

namespace engine {

/// A display colour with straight alpha. Components are nominally 0..1 but are never clamped.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color FromVector(Vec4 rgba) { return {rgba.x, rgba.y, rgba.z, rgba.w}; }
    /// An opaque colour from hue, saturation and value, each nominally 0..1.
    static Color FromHsv(Vec3 hsv);

    constexpr Vec4 ToVector() const { return {r, g, b, a}; }
    Vec3 ToHsv() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return FromVector(ToVector() + other.ToVector()); }
    constexpr Color operator-(Color other) const { return FromVector(ToVector() - other.ToVector()); }
    constexpr Color operator*(Color other) const { return FromVector(ToVector() * other.ToVector()); }
    constexpr Color operator*(float factor) const { return FromVector(ToVector() * factor); }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

} // namespace engine
