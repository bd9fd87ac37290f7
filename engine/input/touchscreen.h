#pragma once

#include "engine/input/pointer.h"

#include <memory>
#include <span>

namespace engine {

/// One touch, from the frame in which it lands to the frame in which it lifts.
struct Finger : Object {
    /// Above 0, and never used again.
    int id = 0;
    Vec2 position{};
    /// Where it was in the last frame; in its first, where it is.
    Vec2 lastPosition{};
    ButtonState press;
    bool startedOverInterface = false;

private:
    friend class Touchscreen;

    int64_t _systemId = 0;
    int _slot = 0;
};

/// Exists from the first touch on. As a pointer it follows the primary touch: one that lands while no other is down.
class Touchscreen : public Pointer {
public:
    static constexpr int kMostTouches = 10;

    Touchscreen();

    static Ref<Touchscreen> Current();
    /// The fingers that are down; 0 without a touchscreen.
    static int ActiveTouchCount();

    /// A touch takes the lowest slot that is free.
    static constexpr int PositionOfSlot(int slot) { return kPointerControlCount + 2 * slot; }
    static constexpr int PressOfSlot(int slot) { return PositionOfSlot(slot) + 1; }

    /// Oldest first, with those that lifted in this frame.
    std::span<const std::unique_ptr<Finger>> Fingers() const { return _fingers; }
    /// The id of the latest primary touch, also after it lifted; 0 before the first.
    int PrimaryTouchId() const { return _primaryId; }

    bool IsPosition(int control) const override;
    void ReleaseAll() override;

    // What the system reports, under its own number for the touch.

    Ref<Finger> FindHeld(int64_t systemId) const;
    void Land(int64_t systemId, Vec2 position, bool isOverInterface);
    void Move(Finger& finger, Vec2 position);
    void Lift(Finger& finger);

private:
    void BeginFrame() override;
    int HeldCount() const;
    int FreeSlot() const;
    void WritePress(const Finger& finger);

    std::vector<std::unique_ptr<Finger>> _fingers;
    int _lastId = 0;
    int _primaryId = 0;
};

} // namespace engine
