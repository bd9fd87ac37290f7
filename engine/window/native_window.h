#pragma once

#include "engine/base/math.h"

#include <optional>

struct SDL_Window;

namespace engine {

// What the display server itself says of a window; empty where the server cannot be asked.

/// The size in pixels. SDL's own figure may be wrong: on X11 without a window manager nobody carries out a request for
/// full screen, and yet SDL then takes the display's size for the window's.
std::optional<Vec2Int> NativeWindowSize(SDL_Window* window);

/// Where the pointer is now, in window points from the top left, inside the window or not; also empty while it is on
/// another screen. SDL knows only where its last event left the pointer.
std::optional<Vec2Int> NativePointerPoint(SDL_Window* window);

} // namespace engine
