#pragma once

#include "engine/input/raw_input.h"

#include <map>

union SDL_Event;

namespace engine {

/// Turns the system's events into raw input. Without a display it hears nothing.
class SystemInput {
public:
    SystemInput();

    /// Queues everything that has come in since the last call.
    void Pump();

private:
    /// The system reports a pad's vectors one side at a time.
    using PadVectors = std::map<PadControl, Vec2>;

    void Translate(const SDL_Event& event);
    void Plug(int deviceIndex);
    void Unplug(int pad);
    void MovePadAxis(int pad, int axis, float value);
    void PressPadButton(int pad, int button, bool isDown);

    std::map<int, PadVectors> _pads;
    /// The screen's count of changes of shape when the pointer was last looked for.
    int _reshapes;
};

} // namespace engine
