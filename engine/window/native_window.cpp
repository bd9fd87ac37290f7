/*
 * Puts questions about a window straight to the X server, past what SDL remembers. Both queries
 * get the X11 connection and window id through one helper, and its empty result or a failed X call
 * becomes an empty answer.
 */
#include "engine/window/native_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace engine {
namespace {

std::optional<SDL_SysWMinfo> X11Info(SDL_Window* window)
{
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return system;
}

} // namespace

std::optional<Vec2Int> NativeWindowSize(SDL_Window* window)
{
    const std::optional<SDL_SysWMinfo> system = X11Info(window);
    XWindowAttributes attributes{};
    if (!system || XGetWindowAttributes(system->info.x11.display, system->info.x11.window, &attributes) == 0)
        return std::nullopt;
    return Vec2Int(attributes.width, attributes.height);
}

std::optional<Vec2Int> NativePointerPoint(SDL_Window* window)
{
    const std::optional<SDL_SysWMinfo> system = X11Info(window);
    ::Window root = 0;
    ::Window child = 0;
    Vec2Int onRoot{};
    Vec2Int point{};
    unsigned int buttons = 0;
    // The test of `system` must come first, since the arguments dereference it. The call also
    // wants the position on the root window, which is dropped.
    if (!system || XQueryPointer(system->info.x11.display, system->info.x11.window, &root, &child, &onRoot.x, &onRoot.y,
                                 &point.x, &point.y, &buttons) == False)
        return std::nullopt;
    return point;
}

} // namespace engine
