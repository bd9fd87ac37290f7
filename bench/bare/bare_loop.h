#pragma once

#include <vector>

struct SDL_Window;

namespace bench {

/// The yardstick: `BareScene`, drawn with nothing but SDL and OpenGL. It has a window and a context of its own, so it
/// can take turns with a game that was started before it and ends after it.
class BareLoop {
public:
    /// Throws when there is no OpenGL ES 3.1.
    BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;
    ~BareLoop();

    /// Runs one frame to its last pixel, and says how long that took.
    double TimeFrame();

private:
    void RunFrame();
    void AddQuad(float x, float y, float width, float height);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    unsigned _picture = 0;
    unsigned _sprite = 0;
    std::vector<float> _vertices;
    long _frame = 0;
};

} // namespace bench
