#pragma once

#include "engine/ui/pointer_event.h"

namespace engine {

/// A pointer brought up to date, with what it did in this frame.
struct PointerState {
    PointerEvent& event;
    bool wasPressed = false;
    bool wasReleased = false;
};

/// What one pointer's doings mean, as events to the objects under it.
namespace PointerSteps {

/// Down, up, click, drop and the end of a drag.
void ProcessPress(const PointerState& pointer);
/// Exit, enter and move.
void ProcessMove(PointerEvent& event);
void ProcessDrag(PointerEvent& event);
/// Lets go over nothing, so that there is no click.
void Cancel(PointerEvent& event);

} // namespace PointerSteps
} // namespace engine
