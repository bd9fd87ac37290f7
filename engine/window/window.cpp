/*
 * Owns SDL's video, the window and its OpenGL ES context as one surface, made in the constructor
 * for a display and otherwise by the first `RequireGraphics`. `Present` swaps the buffers, while
 * `PumpEvents` drains SDL's queue, passes quit and focus on, and then has `Screen` measure the
 * window; off screen both do nothing. `Screen` reads this service as it is built, and `PumpEvents`
 * needs `Screen`, so the window comes first, then the screen, then the first pump.
 */
#include "engine/window/window.h"

#include "engine/window/application.h"
#include "engine/window/screen.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

constexpr Vec2Int kOffScreenSize{16, 16};

[[noreturn]] void Fail(std::string_view problem)
{
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

bool IsSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

/// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
const char* DisplayDrivers()
{
    // A driver the user names wins over the guesses below.
    if (IsSet("SDL_VIDEODRIVER"))
        return SDL_getenv("SDL_VIDEODRIVER");
    if (IsSet("WAYLAND_DISPLAY"))
        return "wayland,x11";
    if (IsSet("DISPLAY"))
        return "x11";
    throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

/// Chooses SDL's video driver, and shuts SDL down afterwards, even when the video never started.
struct Video {
    explicit Video(const char* drivers)
    {
        // Otherwise SDL may catch SIGINT and SIGTERM itself, which `QuitGuard` is there to handle.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Override priority outranks the environment, so an off-screen surface stays off screen
        // even when SDL_VIDEODRIVER is set.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const std::string& title, std::optional<Vec2Int> size)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // A depth or stencil buffer, even unused, keeps a software rasteriser off its fast path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Hidden until `Present` has a first picture to show.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!size) {
        SDL_Rect desktop{};
        SDL_GetDisplayBounds(0, &desktop);
        size = {desktop.w, desktop.h};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y, flags);
}

void ActOn(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        Application::Quit();
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        Screen::Get().NoteFocus(true);
    else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        Screen::Get().NoteFocus(false);
}

} // namespace

struct Window::Surface {
    Surface(const char* drivers, const std::string& title, std::optional<Vec2Int> size) : video(drivers)
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("cannot open the display");
        window.reset(OpenWindow(title, size));
        // A window that could not be made leaves the context null too, so the one check below
        // reports both failures with SDL's own text.
        if (window)
            context.reset(SDL_GL_CreateContext(window.get()));
        if (!context)
            Fail("OpenGL ES 3.1 is not available");
    }

    // The order matters: members are destroyed from the last up, so the context goes before its
    // window, and both before `Video` shuts SDL down. That also holds for whatever was built when
    // the constructor throws.
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(Drawing drawing, const std::string& title, std::optional<Vec2Int> size) : _drawing(drawing)
{
    if (IsOnDisplay())
        _surface = std::make_unique<Surface>(DisplayDrivers(), title, size);
}

// Defaulted here because `unique_ptr` needs the complete `Surface` to delete it.
Window::~Window() = default;

bool Window::IsSeen() const
{
    return IsOnDisplay() && (SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED) == 0;
}

void Window::RequireGraphics()
{
    if (!_surface)
        _surface = std::make_unique<Surface>("offscreen", "", kOffScreenSize);
}

void Window::Present()
{
    // A window minimised from the start is not marked as having appeared, so it is still shown by
    // the first call that finds it seen.
    if (!IsSeen())
        return;
    // Until now the game could still choose another mode without a flicker.
    if (!std::exchange(_hasAppeared, true))
        SDL_ShowWindow(Handle());
    SDL_GL_SwapWindow(Handle());
}

void Window::PumpEvents(const EventHandler& handle)
{
    if (!IsOnDisplay())
        return;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // Acting first lets the handler see the new focus or quit state. The size is measured only
        // after the loop, so handlers still see the previous one.
        ActOn(event);
        handle(event);
    }
    Screen::Get().Measure();
}

SDL_Window* Window::Handle() const
{
    return _surface ? _surface->window.get() : nullptr;
}

} // namespace engine
