#pragma once

#include "engine/ui/pointer_event.h"

/// What a component implements to hear from the event system. Entering, leaving and moving reach the object under the
/// pointer and all its ancestors; the other pointer events go to the nearest of them that handles the event.
namespace engine {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(const PointerEvent& event) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and its release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// At a press that may become a drag of this object. The handler may waive the drag threshold.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEvent& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// Only an object with this handler can be dragged.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// Something that was being dragged is let go over this object.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// The object has become the one that the keyboard speaks to.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

/// The enter key, while the object is selected.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

/// Hears of the mouse coming over the object's own collider, whatever canvas lies in front and whichever module runs.
class IMouseOverListener {
public:
    virtual ~IMouseOverListener() = default;
    virtual void OnMouseEnter() = 0;
    virtual void OnMouseExit() = 0;
};

/// Calls `handle` on each of the object's enabled components that have it:
///
///     SendEvent(button, &IPointerClickHandler::OnPointerClick, PointerEvent());
template <class Handler, class... Parameters, class... Arguments>
void SendEvent(Ref<SceneObject> target, void (Handler::*handle)(Parameters...), Arguments&&... arguments)
{
    if (!target)
        return;
    target->ForEachComponent<Component>([&](Component& component) {
        if (auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr)
            Guarded(component, [&] { (handler->*handle)(arguments...); });
    });
}

/// The object itself or its nearest ancestor with an enabled component of that kind; empty when there is none.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> from)
{
    for (; from; from = from->Parent())
        for (const auto& component : from->Components())
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr)
                return from;
    return nullptr;
}

/// Sends the event to the nearest object that handles it, and answers which that was.
template <class Handler>
Ref<SceneObject> SendEventUp(Ref<SceneObject> from, void (Handler::*handle)(const PointerEvent&),
                             const PointerEvent& event)
{
    const Ref<SceneObject> target = FindHandler<Handler>(from);
    SendEvent(target, handle, event);
    return target;
}

} // namespace engine
