#pragma once

#include "engine/scene/asset.h"

namespace engine {

/// `EaseIn` sets off gently, `EaseOut` arrives gently.
enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

/// How the view passes from one virtual camera to the next.
struct CameraBlend {
    static void Describe(Type<CameraBlend>& type);

    BlendStyle style = BlendStyle::EaseInOut;
    /// In seconds.
    float time = 2;

    /// The incoming camera's share of the view: exactly 1 once the blend is over.
    float WeightAfter(float seconds) const;
};

} // namespace engine
