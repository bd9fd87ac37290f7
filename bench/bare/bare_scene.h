#pragma once

#include <array>
#include <cmath>

/// What the bare loop draws, in pixels: one picture that fills the screen, and blended sprites that drift over it.
namespace bench::BareScene {

inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;
inline constexpr int kPictureWidth = 2560;
inline constexpr int kPictureHeight = 1440;
inline constexpr int kSpriteSide = 64;
inline constexpr int kSpriteCount = 100;

/// From the middle of the screen. Every sprite stays wholly in view.
inline std::array<float, 2> PlaceOfSprite(int index, long frame)
{
    const float phase = static_cast<float>(index) + static_cast<float>(frame) / 200;
    return {std::sin(phase * 1.3F) * (kScreenWidth - kSpriteSide) / 2,
            std::cos(phase * 2.1F) * (kScreenHeight - kSpriteSide) / 2};
}

} // namespace bench::BareScene
