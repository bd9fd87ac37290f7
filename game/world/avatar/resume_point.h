#pragma once

#include "engine/base/math.h"
#include "game/world/avatar/player_controller_type.h"

namespace Vesk2 {

/// Where and as what the avatar goes on when its level is restored.
struct ResumePoint {
    engine::Vec3 position{};
    PlayerControllerTypeEnum type = PlayerControllerTypeEnum::Normal;
};

} // namespace Vesk2
