#pragma once

#include "engine/base/math.h"

#include <optional>

struct SDL_Window;

namespace engine {

/// The size of a window as its display server has it, in pixels; empty where the server cannot be asked. SDL's own
/// figure may be wrong: on X11 without a window manager nobody carries out a request for full screen, and yet SDL then
/// takes the display's size for the window's.
std::optional<Vec2Int> NativeWindowSize(SDL_Window* window);

} // namespace engine
