#pragma once

namespace engine {

/// How a tween's progress bends over its time. `Unset` stands for the default, `OutQuad`.
// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The progress at the share `t` of the time: exactly 0 at 0 and 1 at 1, and maybe beyond them in between.
float Eased(Ease ease, float t);

float EasedValue(float from, float to, float t, Ease ease);

} // namespace engine
