#include "engine/window/screen.h"

#include "engine/base/log.h"
#include "engine/window/native_window.h"
#include "engine/window/window.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

constexpr int kUsualRefreshRate = 60;
constexpr int kMostVSyncCount = 4;
constexpr std::array<Resolution, 3> kStandInResolutions{
    {{1280, 720, kUsualRefreshRate}, {1600, 900, kUsualRefreshRate}, {1920, 1080, kUsualRefreshRate}}};
/// The share of the desktop that a window may take, which leaves room for its frame.
constexpr float kLargestWindow = 0.9F;

Resolution ToResolution(const SDL_DisplayMode& mode)
{
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate};
}

int DisplayOf(SDL_Window* window)
{
    return std::max(SDL_GetWindowDisplayIndex(window), 0);
}

/// What the player sees as full screen, whether the system or the game made it so.
bool CoversDisplay(SDL_Window* window, Vec2 points)
{
    SDL_Rect display{};
    return SDL_GetDisplayBounds(DisplayOf(window), &display) == 0 && points.x >= static_cast<float>(display.w) &&
           points.y >= static_cast<float>(display.h);
}

void MakeWindowed(SDL_Window* window, Vec2 size)
{
    SDL_SetWindowFullscreen(window, 0);
    const int display = DisplayOf(window);
    if (SDL_Rect room{}; SDL_GetDisplayUsableBounds(display, &room) == 0) {
        const Vec2 fit = Vec2(room.w, room.h) * kLargestWindow / size;
        size *= std::min({fit.x, fit.y, 1.0F});
    }
    SDL_SetWindowSize(window, static_cast<int>(size.x), static_cast<int>(size.y));
    const int centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_SetWindowPosition(window, centre, centre);
}

void MakeFullScreen(SDL_Window* window, Resolution resolution)
{
    const SDL_DisplayMode wanted{.w = resolution.width, .h = resolution.height, .refresh_rate = resolution.refreshRate};
    SDL_DisplayMode nearest{};
    SDL_DisplayMode desktop{};
    SDL_GetDesktopDisplayMode(DisplayOf(window), &desktop);
    // The desktop's own mode needs no switch, and so no black screen on the way in and out.
    const bool switchesMode = SDL_GetClosestDisplayMode(DisplayOf(window), &wanted, &nearest) != nullptr &&
                              ToResolution(nearest) != ToResolution(desktop) &&
                              SDL_SetWindowDisplayMode(window, &nearest) == 0;
    if (SDL_SetWindowFullscreen(window, switchesMode ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning("cannot go full screen: {}", SDL_GetError());
}

/// Where SDL's last events left the pointer, which is the best there is where the display server cannot be asked.
Vec2Int LastReportedPointerPoint()
{
    Vec2Int point{};
    SDL_GetMouseState(&point.x, &point.y);
    return point;
}

} // namespace

std::string Resolution::ToString() const
{
    return fmt::format("{} x {} @ {}Hz", width, height, refreshRate);
}

Screen::Screen(std::optional<Vec2Int> startSize)
    : _standInResolution(kStandInResolutions.front()), _mode(startSize ? WindowMode::Windowed : WindowMode::FullScreen),
      _hasStartSize(startSize.has_value())
{
    NoteSize(startSize.value_or(Vec2Int(_standInResolution.width, _standInResolution.height)));
    if (Window::Get().IsOnDisplay()) {
        _window = Window::Get().Handle();
        SetVSyncCount(_vSyncCount);
        Measure();
    }
}

std::vector<Resolution> Screen::Resolutions()
{
    if (Get()._window == nullptr)
        return {kStandInResolutions.begin(), kStandInResolutions.end()};

    std::vector<Resolution> resolutions;
    // The same mode comes once for each pixel format, and some drivers list an empty one or leave out their own.
    const auto add = [&resolutions](Resolution mode) {
        if (mode.width > 0 && std::find(resolutions.begin(), resolutions.end(), mode) == resolutions.end())
            resolutions.push_back(mode);
    };
    const int display = DisplayOf(Get()._window);
    for (int i = SDL_GetNumDisplayModes(display) - 1; i >= 0; --i)
        if (SDL_DisplayMode mode{}; SDL_GetDisplayMode(display, i, &mode) == 0)
            add(ToResolution(mode));
    add(CurrentResolution());
    return resolutions;
}

Resolution Screen::CurrentResolution()
{
    SDL_DisplayMode mode{};
    const bool isKnown = Get()._window != nullptr && SDL_GetCurrentDisplayMode(DisplayOf(Get()._window), &mode) == 0;
    return isKnown ? ToResolution(mode) : Get()._standInResolution;
}

void Screen::SetResolution(Resolution resolution, WindowMode mode)
{
    Screen& screen = Get();
    const Vec2Int size = glm::max(Vec2Int(resolution.width, resolution.height), 1);
    screen._mode = mode;
    if (screen._window == nullptr) {
        if (mode == WindowMode::FullScreen)
            screen._standInResolution = {size.x, size.y, kUsualRefreshRate};
        screen.NoteSize(size);
        return;
    }
    if (mode == WindowMode::Windowed)
        MakeWindowed(screen._window, size);
    else
        MakeFullScreen(screen._window, resolution);
    screen.Measure();
}

void Screen::SetVSyncCount(int count)
{
    Get()._vSyncCount = std::clamp(count, 0, kMostVSyncCount);
    // Where the driver refuses, the frame pacer still keeps the rate.
    if (Get()._window != nullptr)
        SDL_GL_SetSwapInterval(Get()._vSyncCount);
}

void Screen::SetCursorVisible(bool visible)
{
    Get()._isCursorVisible = visible;
    if (Get()._window != nullptr)
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Screen::WarpCursor(Vec2 point)
{
    if (Get()._window == nullptr)
        return;
    const Vec2Int windowPoint = Vec2(point.x, static_cast<float>(Height()) - point.y) / Get()._pixelsPerPoint;
    SDL_WarpMouseInWindow(Get()._window, windowPoint.x, windowPoint.y);
}

std::optional<Vec2> Screen::PointerPosition()
{
    SDL_Window* window = Get()._window;
    if (window == nullptr)
        return std::nullopt;
    const Vec2 position = Get().FromWindowPoint(NativePointerPoint(window).value_or(LastReportedPointerPoint()));
    const bool isOnWindow =
        glm::all(glm::greaterThanEqual(position, Vec2(0))) && glm::all(glm::lessThan(position, Vec2(Size())));
    return isOnWindow ? std::optional(position) : std::nullopt;
}

void Screen::Measure()
{
    Vec2Int pixels{};
    Vec2Int points{};
    Vec2Int place{};
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window, &points.x, &points.y);
    SDL_GetWindowPosition(_window, &place.x, &place.y);
    // Asked every frame rather than on window events: SDL drops a resize to the size that it wrongly holds already.
    // Where SDL is wrong about the size, it is wrong about both alike, and the pointer's positions are the system's.
    const Vec2Int oldSize = _size;
    const Vec2Int oldPlace = std::exchange(_place, place);
    const WindowMode oldMode = _mode;
    _pixelsPerPoint = Vec2(glm::max(pixels, 1)) / Vec2(glm::max(points, 1));
    NoteSize(NativeWindowSize(_window).value_or(pixels));
    _mode = CoversDisplay(_window, Vec2(_size) / _pixelsPerPoint) ? WindowMode::FullScreen : WindowMode::Windowed;
    if (_size != oldSize || _place != oldPlace || _mode != oldMode)
        ++_reshapes;
}

Vec2 Screen::FromWindowPoint(Vec2 point) const
{
    // The middle of the point, so that the top row lies inside the screen too.
    const Vec2 pixel = (point + 0.5F) * _pixelsPerPoint;
    return {pixel.x, static_cast<float>(_size.y) - pixel.y};
}

} // namespace engine
