/*
 * Reads a window's size from the X server itself, and gives nothing under another windowing
 * system.
 */
#include "engine/window/native_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {

std::optional<Vec2Int> NativeWindowSize(SDL_Window* window)
{
    SDL_SysWMinfo system{};
    // SDL refuses the query unless the struct names the version compiled against.
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes) == 0)
        return std::nullopt;
    return Vec2Int(attributes.width, attributes.height);
}

} // namespace engine
