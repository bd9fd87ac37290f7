/*
 * Toggles a canvas, passes on clicks made outside a drag and writes a number as text, in three
 * components that work independently of each other.
 */
#include "core/ui/widget_helpers.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Brackenloft::Core {

void CanvasToggler::Describe(Type<CanvasToggler>& type)
{
    type.Operation("ToggleCanvas", &CanvasToggler::ToggleCanvas);
}

void CanvasToggler::ToggleCanvas()
{
    Canvas& canvas = *GetComponent<Canvas>();
    canvas.SetEnabled(!canvas.IsEnabled());
}

void PointerClickNoDragEventTrigger::Describe(Type<PointerClickNoDragEventTrigger>& type)
{
    type.Field("_pointerClickNoDrag", &PointerClickNoDragEventTrigger::_pointerClickNoDrag);
}

void PointerClickNoDragEventTrigger::OnPointerClick(const PointerEvent& /*event*/)
{
    // The click that ends a drag is held back as long as it comes before OnEndDrag, which resets
    // the flag.
    if (!_dragging)
        _pointerClickNoDrag.Raise();
}

void SetIntTextHelper::Describe(Type<SetIntTextHelper>& type)
{
    type.Field("_addValueToInt", &SetIntTextHelper::_addValueToInt)
        .Operation("SetIntAsText", &SetIntTextHelper::SetIntAsText);
}

void SetIntTextHelper::SetIntAsText(int value)
{
    // Added in 64 bits, so that 2147483647 plus 1 prints as 2147483648 rather than overflowing.
    GetComponent<Text>()->SetText(std::to_string(int64_t{value} + _addValueToInt));
}

} // namespace Brackenloft::Core
