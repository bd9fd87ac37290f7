#pragma once

namespace Vesk2 {

/// The buttons that float over the avatar's head.
enum class PlayerOverheadButtonType { Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft, FixHole, Exit };

} // namespace Vesk2
