#pragma once

#include "engine/camera/camera_blend.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "game/world/level/marker.h"

#include <functional>

namespace Vesk2 {

/// One passage of the avatar from the painting that it is in to a marker in another. Only the destination is needed.
struct ScreenTransition {
    engine::Ref<Marker> destination;
    /// After the exit cutscene, as the avatar leaves.
    std::function<void()> onStart;
    /// After control has come back.
    std::function<void()> onEnd;

    float cameraTime = 0.5F;
    /// Has no effect: the painting that is entered chooses the blend.
    engine::BlendStyle blendStyle = engine::BlendStyle::EaseOut;
    float walkInTime = 0.7F;
    engine::Ease walkInEase = engine::Ease::InSine;

    engine::Routine before;
    engine::Routine between;
    engine::Routine after;
};

} // namespace Vesk2
