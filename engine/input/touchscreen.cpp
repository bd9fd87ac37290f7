/*
 * Keeps the fingers on the screen and writes them into controls: a position and a press for each
 * slot, and the primary touch also into the pointer's own position, delta and press. Land, Move
 * and Lift change a finger and its controls together. A lifted finger stays listed until
 * BeginFrame removes it, so that readers can still see the release.
 */
#include "engine/input/touchscreen.h"

#include "engine/input/input.h"

namespace engine {

// The position of the slot after the last is also the number of controls: the pointer's own plus
// 20.
Touchscreen::Touchscreen() : Pointer(DeviceKind::Touchscreen, "Touchscreen", PositionOfSlot(kMostTouches)) {}

Ref<Touchscreen> Touchscreen::Current()
{
    return Input::Current<Touchscreen>();
}

int Touchscreen::ActiveTouchCount()
{
    const Ref<Touchscreen> screen = Current();
    return screen ? screen->HeldCount() : 0;
}

bool Touchscreen::IsPosition(int control) const
{
    // Behind the pointer's controls, positions and presses alternate, so even offsets are
    // positions.
    return control < kPointerControlCount ? Pointer::IsPosition(control) : (control - kPointerControlCount) % 2 == 0;
}

void Touchscreen::ReleaseAll()
{
    for (const auto& finger : _fingers)
        if (finger->press.IsPressed())
            Lift(*finger);
}

Ref<Finger> Touchscreen::FindHeld(int64_t systemId) const
{
    // The press is tested too, since a finger that has lifted stays listed for a while with its
    // system id.
    for (const auto& finger : _fingers)
        if (finger->_systemId == systemId && finger->press.IsPressed())
            return *finger;
    return nullptr;
}

void Touchscreen::Land(int64_t systemId, Vec2 position, bool isOverInterface)
{
    const int slot = FreeSlot();
    if (slot == kMostTouches)
        return;
    Finger& finger = *_fingers.emplace_back(std::make_unique<Finger>());
    finger.id = ++_lastId;
    finger.lastPosition = position;
    finger.startedOverInterface = isOverInterface;
    finger._systemId = systemId;
    finger._slot = slot;
    // This must come before the press below, or the new finger would count itself. If the primary
    // touch lifts while others stay down, none of them takes over.
    if (HeldCount() == 0)
        _primaryId = finger.id;
    finger.press.Actuate(1);
    Move(finger, position);
    WritePress(finger);
}

void Touchscreen::Move(Finger& finger, Vec2 position)
{
    finger.position = position;
    Write(PositionOfSlot(finger._slot), position);
    if (finger.id == _primaryId) {
        Write(kPosition, position);
        Write(kDelta, position - finger.lastPosition);
    }
}

void Touchscreen::Lift(Finger& finger)
{
    finger.press.Actuate(0);
    WritePress(finger);
}

void Touchscreen::BeginFrame()
{
    Pointer::BeginFrame();
    // Removal comes before the copying of positions, so only fingers still down enter the new
    // frame.
    std::erase_if(_fingers, [](const auto& finger) { return !finger->press.IsPressed(); });
    for (const auto& finger : _fingers)
        finger->lastPosition = finger->position;
}

int Touchscreen::HeldCount() const
{
    const auto isHeld = [](const auto& finger) { return finger->press.IsPressed(); };
    return static_cast<int>(std::count_if(_fingers.begin(), _fingers.end(), isHeld));
}

int Touchscreen::FreeSlot() const
{
    // Goes by the written press controls. With all slots held it returns kMostTouches, and Land
    // then ignores the touch.
    int slot = 0;
    while (slot < kMostTouches && StateOf(PressOfSlot(slot)).IsPressed())
        ++slot;
    return slot;
}

void Touchscreen::WritePress(const Finger& finger)
{
    const Vec2 value = ButtonValue(finger.press.IsPressed());
    Write(PressOfSlot(finger._slot), value);
    if (finger.id == _primaryId)
        Write(kPress, value);
}

} // namespace engine
