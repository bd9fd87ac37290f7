#pragma once

#include "engine/ui/event_handlers.h"

namespace Brackenloft::Core {

/// Shows and hides its object's canvas in turn.
class CanvasToggler : public engine::Component {
public:
    static void Describe(engine::Type<CanvasToggler>& type);

    void ToggleCanvas();
};

/// Reports the clicks that are not the end of a drag of its object.
class PointerClickNoDragEventTrigger : public engine::Component,
                                       public engine::IBeginDragHandler,
                                       public engine::IEndDragHandler,
                                       public engine::IPointerClickHandler {
public:
    static void Describe(engine::Type<PointerClickNoDragEventTrigger>& type);

    void OnBeginDrag(const engine::PointerEvent& /*event*/) override { _dragging = true; }
    void OnEndDrag(const engine::PointerEvent& /*event*/) override { _dragging = false; }
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    /// A disabled component is not told of the drag's end.
    void OnDisabled() override { _dragging = false; }

private:
    bool _dragging = false;
    engine::Event<> _pointerClickNoDrag;
};

/// Writes a number into its object's text.
class SetIntTextHelper : public engine::Component {
public:
    static void Describe(engine::Type<SetIntTextHelper>& type);

    void SetIntAsText(int value);

private:
    int _addValueToInt = 0;
};

} // namespace Brackenloft::Core
