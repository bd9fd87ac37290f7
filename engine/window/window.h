#pragma once

#include "engine/base/math.h"
#include "engine/base/service.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

enum class Drawing {
    /// In a window on the user's display.
    EveryFrame,
    /// Off screen, and only for a capture. There is no OpenGL context until somebody requires one.
    OnRequest,
};

/// The system's window and its OpenGL ES 3.1 context. Code above the engine wants `Screen`.
class Window : public Service<Window> {
public:
    using EventHandler = std::function<void(const SDL_Event&)>;

    /// Full screen without a size. Throws when there is no display or no usable OpenGL.
    Window(Drawing drawing, const std::string& title, std::optional<Vec2Int> size);
    ~Window();

    /// False when drawing is on request. There is then no default framebuffer worth drawing to.
    bool IsOnDisplay() const { return _drawing == Drawing::EveryFrame; }
    /// Whether a frame drawn now would be seen.
    bool IsSeen() const;

    bool HasGraphics() const { return _surface != nullptr; }
    /// Makes sure that a context is current; it stays so for as long as the window lives. Throws when there is none.
    void RequireGraphics();
    /// Shows what was drawn to the default framebuffer. The window itself first appears with its first picture.
    void Present();

    /// Hands over everything that has come in from the system, after acting on what concerns the window.
    void PumpEvents(const EventHandler& handle);

    /// Null until there are graphics.
    SDL_Window* Handle() const;

private:
    struct Surface;

    const Drawing _drawing;
    std::unique_ptr<Surface> _surface;
    bool _hasAppeared = false;
};

} // namespace engine
