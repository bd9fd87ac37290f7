#pragma once

#include "engine/ui/pointer_steps.h"

#include <map>

namespace engine {

class Mouse;

/// The base of what an event system runs to turn input into events. It follows the pointers, and a
/// module chooses which of the `PointerSteps` they take.
class PointerInputModule : public Component {
public:
    /// Once a frame, while it is the event system's current module.
    virtual void Process() = 0;

    /// What that pointer was last over; empty for a pointer that it does not know.
    Ref<SceneObject> LastHitOf(int pointerId) const;
    /// Whether any finger, or the mouse, is over something.
    bool IsPointerOverObject() const;
    /// Ends every press, drag and hover without a click.
    void CancelPointers();

protected:
    /// Calls `press` for each finger, and then moves and drags it or, if it lifted, forgets it. False without fingers.
    bool ProcessTouchEvents(const std::function<void(const PointerState&)>& press);
    /// The mouse to follow in this frame: the one that holds a press, or else the last used.
    Ref<Mouse> ChooseMouse();
    /// Read the left button first in each frame: the others take its hit.
    PointerState ReadMouseButton(const Mouse& mouse, PointerButton button);

private:
    PointerEvent& Follow(int pointerId, Vec2 position);

    std::map<int, PointerEvent> _pointers;
    Ref<Mouse> _mouse;
};

} // namespace engine
