/*
 * Keeps one PointerEvent for each finger and mouse button, and brings it up to date from the input
 * devices. Follow renews the position, a raycast renews the hit, and only then do the press, move
 * and drag steps run on the event. Touch entries are erased once their finger lifts, while mouse
 * entries stay in the map.
 */
#include "engine/ui/pointer_input_module.h"

#include "engine/input/input.h"
#include "engine/input/touchscreen.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

bool IsInUse(const Mouse& mouse)
{
    constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
    return std::any_of(std::begin(kButtons), std::end(kButtons), [&mouse](MouseButton button) {
        // A button released in this frame still counts, so that its mouse is kept long enough for
        // the release to be read.
        return mouse.Button(button).IsPressed() || mouse.Button(button).ChangedThisFrame();
    });
}

} // namespace

Ref<SceneObject> PointerInputModule::LastHitOf(int pointerId) const
{
    const auto pointer = _pointers.find(pointerId);
    return pointer != _pointers.end() ? pointer->second.currentRaycast.object : nullptr;
}

bool PointerInputModule::IsPointerOverObject() const
{
    // Fingers come last in the map. While there are any, the mouse is not being followed.
    const bool hasFingers = !_pointers.empty() && _pointers.rbegin()->second.IsTouch();
    return std::any_of(_pointers.begin(), _pointers.end(), [hasFingers](const auto& pointer) {
        return pointer.second.IsTouch() == hasFingers && pointer.second.currentRaycast.object;
    });
}

void PointerInputModule::CancelPointers()
{
    // A handler can get here from within one of these events, so they are emptied rather than forgotten.
    for (auto& [id, event] : _pointers)
        PointerSteps::Cancel(event);
}

bool PointerInputModule::ProcessTouchEvents(const std::function<void(const PointerState&)>& press)
{
    const Ref<Touchscreen> screen = Touchscreen::Current();
    // Without a touchscreen this is an empty list of the same type, and the code below still
    // erases the touch entries that are left.
    const auto fingers = screen ? screen->Fingers() : decltype(screen->Fingers())();
    for (const auto& finger : fingers) {
        PointerEvent& event = Follow(finger->id, finger->position);
        event.currentRaycast = UiSystem::Get().Raycast(event.position);
        press({event, finger->press.WasPressedThisFrame(), finger->press.WasReleasedThisFrame()});
        if (finger->press.IsPressed()) {
            PointerSteps::ProcessMove(event);
            PointerSteps::ProcessDrag(event);
        } else {
            // Emptying the hit makes ProcessMove leave whatever the finger was over. With the old
            // hit it would enter those objects again after the release had left them.
            event.currentRaycast = {};
            PointerSteps::ProcessMove(event);
        }
    }
    // Erased after the loop, because the steps above still need the event of a finger that lifts
    // in this frame.
    std::erase_if(_pointers, [&fingers](const auto& pointer) {
        const auto holdsIt = [&](const auto& finger) {
            return finger->id == pointer.first && finger->press.IsPressed();
        };
        return pointer.second.IsTouch() && std::none_of(fingers.begin(), fingers.end(), holdsIt);
    });
    return !fingers.empty();
}

Ref<Mouse> PointerInputModule::ChooseMouse()
{
    // The mouse already followed comes first, so a second mouse cannot take over while this one
    // holds a button.
    if (_mouse && IsInUse(*_mouse))
        return _mouse;
    for (const Ref<InputDevice>& device : Input::Devices())
        if (const Ref<Mouse> mouse = device.As<Mouse>(); mouse && IsInUse(*mouse))
            return _mouse = mouse;
    // After a touch, a mouse that lies idle somewhere is over nothing.
    return _mouse = Pointer::Current().As<Mouse>();
}

PointerState PointerInputModule::ReadMouseButton(const Mouse& mouse, PointerButton button)
{
    // Left, Right and Middle are 0, 1 and 2, which gives the ids -1, -2 and -3.
    PointerEvent& event = Follow(kMousePointerId - static_cast<int>(button), mouse.Position());
    event.button = button;
    event.scroll = mouse.Scroll() / Mouse::kScrollPerNotch;
    // One raycast serves all three buttons. The others copy the hit from the left button's entry,
    // which is stale unless that was read first in this frame.
    event.currentRaycast = button == PointerButton::Left ? UiSystem::Get().Raycast(event.position)
                                                         : _pointers[kMousePointerId].currentRaycast;
    // The cast relies on both enums numbering these buttons alike.
    const ButtonState& state = mouse.Button(static_cast<MouseButton>(button));
    return {event, state.WasPressedThisFrame(), state.WasReleasedThisFrame()};
}

PointerEvent& PointerInputModule::Follow(int pointerId, Vec2 position)
{
    // An existing entry is left as it is, so press and drag state lasts between frames. Map
    // entries do not move on insertion, so a PointerState may refer to one while others are added.
    const auto [place, isNew] = _pointers.try_emplace(pointerId);
    PointerEvent& event = place->second;
    event.pointerId = pointerId;
    // A new pointer has no earlier position to measure from. A known one that goes from (10, 10)
    // to (13, 14) gets (3, 4).
    event.delta = isNew ? Vec2(0) : position - event.position;
    event.position = position;
    return event;
}

} // namespace engine
