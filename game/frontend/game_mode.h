#pragma once

namespace BL::Core {

enum class GameMode {
    FullGame = 0,
    /// A kiosk at an exhibition.
    Expo = 2,
};

} // namespace BL::Core
