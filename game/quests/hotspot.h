#pragma once

#include "engine/ui/event_handlers.h"
#include "game/quests/highlight.h"

class Hotspot;
using HotspotClickEvent = engine::Event<Hotspot&>;

/// The part of the painting that answers a tap: its object's collider, for as long as the hotspot is on.
class Hotspot : public engine::Component, public engine::IPointerClickHandler, public engine::IPointerDownHandler {
public:
    static void Describe(engine::Type<Hotspot>& type);

    /// Switches its colliders and its highlight too. Works before the creation step.
    void SetOn(bool value);
    void AddPointerClickEvent(const engine::Object& owner, std::function<void()> action);

    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;

private:
    engine::Event<> _onPointerClick;
    HotspotClickEvent _onPointerClickHotspot;
    engine::Ref<Vesk2::Highlight> highlight;
    bool _isOn = true;
};
