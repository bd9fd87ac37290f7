#pragma once

#include "engine/ui/event_handlers.h"

namespace engine {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

/// Turns the pointer events that reach its object into events that code and authored data can listen to.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    struct Entry {
        EventTriggerType type = EventTriggerType::PointerClick;
        Event<const PointerEvent&> callback;
    };

    static void Describe(Type<EventTrigger>& type);

    /// Appends a new entry, as yet without listeners.
    std::shared_ptr<Entry> AddEntry(EventTriggerType type);

    void OnPointerEnter(const PointerEvent& event) override { Raise(EventTriggerType::PointerEnter, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(EventTriggerType::PointerExit, event); }
    void OnPointerDown(const PointerEvent& event) override { Raise(EventTriggerType::PointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(EventTriggerType::PointerUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(EventTriggerType::PointerClick, event); }

    /// Raised in this order. Anybody may edit the list, even during a raise.
    std::vector<std::shared_ptr<Entry>> entries;

private:
    void Raise(EventTriggerType type, const PointerEvent& event) const;
};

} // namespace engine
