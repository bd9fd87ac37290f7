/*
 * Turns each frame's keyboard, touch and mouse state into interface events. Focus is checked
 * first, then the enter key goes to the selected object, then touches are served, and the mouse
 * gets its turn only if ProcessTouchEvents returned false. Without focus or a mouse, the pointers
 * are cancelled.
 */
#include "engine/ui/standard_input_module.h"

#include "engine/base/enum_values.h"
#include "engine/input/polling.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

namespace engine {

void StandardInputModule::Process()
{
    if (!EventSystem::IsFocused()) {
        CancelPointers();
        return;
    }
    if (Poll::WasPressed(Key::Enter))
        SendEvent(EventSystem::Current()->SelectedObject(), &ISubmitHandler::OnSubmit);
    if (ProcessTouchEvents(&PointerSteps::ProcessPress))
        return;
    if (const Ref<Mouse> mouse = ChooseMouse())
        ProcessMouse(*mouse);
    else
        CancelPointers();
}

void StandardInputModule::ProcessMouse(const Mouse& mouse)
{
    for (const PointerButton button : EnumValues<PointerButton>()) {
        const PointerState pointer = ReadMouseButton(mouse, button);
        // Movement and the wheel belong to the mouse as a whole, so they are handled in the left
        // button's turn only; otherwise each would be sent once for every button.
        PointerEvent& event = pointer.event;
        // The mouse can arrive and press in one frame, and a widget expects to be entered first.
        if (button == PointerButton::Left)
            PointerSteps::ProcessMove(event);
        PointerSteps::ProcessPress(pointer);
        PointerSteps::ProcessDrag(event);
        if (button == PointerButton::Left && event.scroll != Vec2(0))
            SendEventUp(event.currentRaycast.object, &IScrollHandler::OnScroll, event);
    }
}

} // namespace engine
