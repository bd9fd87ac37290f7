#pragma once

#include "engine/base/math.h"
#include "engine/base/service.h"

#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

/// One of the display's modes.
struct Resolution {
    int width = 0;
    int height = 0;
    /// In hertz; 0 leaves it to the display.
    int refreshRate = 0;

    /// "1920 x 1080 @ 60Hz".
    std::string ToString() const;
    bool operator==(const Resolution&) const = default;
};

enum class WindowMode { Windowed, FullScreen };

/// What the game is drawn on. Without a display it stands in for one of 1280 x 720 that offers a few larger modes.
class Screen : public Service<Screen> {
public:
    /// Full screen without a size.
    explicit Screen(std::optional<Vec2Int> startSize);

    /// In pixels, and never less than 1 x 1.
    static Vec2Int Size() { return Get()._size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    /// The user asked for a window of some size for this run, which stored options should not overrule at start-up.
    static bool HasStartSize() { return Get()._hasStartSize; }

    /// The modes that the display offers, from the smallest up.
    static std::vector<Resolution> Resolutions();
    /// The display's mode; for a window, the desktop's.
    static Resolution CurrentResolution();
    /// On a display, full screen exactly when the window covers it, whoever made it so.
    static WindowMode Mode() { return Get()._mode; }
    /// A window is kept small enough for the desktop. Full screen takes the nearest mode that the display has.
    static void SetResolution(Resolution resolution, WindowMode mode);

    /// How many of the display's refreshes a frame waits for; 0 is no vertical sync.
    static int VSyncCount() { return Get()._vSyncCount; }
    static void SetVSyncCount(int count);

    static bool IsCursorVisible() { return Get()._isCursorVisible; }
    static void SetCursorVisible(bool visible);
    /// Moves the system's cursor to a screen point.
    static void WarpCursor(Vec2 point);
    /// Where the system's pointer is at this moment, asked of the system rather than told by its events; empty without
    /// a display and while the pointer is off the window.
    static std::optional<Vec2> PointerPosition();

    /// Counts the times that the window was found resized, moved or switched between window and full screen, by
    /// whoever did it. A pointer that stood still may then stand on another screen point.
    static int Reshapes() { return Get()._reshapes; }

    static bool HasFocus() { return Get()._hasFocus; }

    // For the window, or for a test in its place.

    void NoteSize(Vec2Int pixels) { _size = glm::max(pixels, 1); }
    void NoteFocus(bool hasFocus) { _hasFocus = hasFocus; }
    /// Takes the size from the window.
    void Measure();
    /// The screen point of a position as the system gives it: in window points from the top left.
    Vec2 FromWindowPoint(Vec2 point) const;

private:
    /// Null without a display.
    SDL_Window* _window = nullptr;
    Vec2Int _size{1};
    /// Of the window's top left on the desktop, in points.
    Vec2Int _place{0};
    int _reshapes = 0;
    Vec2 _pixelsPerPoint{1};
    Resolution _standInResolution;
    WindowMode _mode;
    int _vSyncCount = 1;
    bool _hasStartSize;
    bool _isCursorVisible = true;
    bool _hasFocus = true;
};

} // namespace engine
