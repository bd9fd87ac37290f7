#pragma once

#include "engine/base/event.h"
#include "engine/ui/event_handlers.h"

using BLToggleEvent = engine::Event<bool>;

/// A switch that shows one object while it is on and another while it is off.
class BLToggle : public engine::Component, public engine::IPointerClickHandler, public engine::ISubmitHandler {
public:
    static void Describe(engine::Type<BLToggle>& type);

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    /// Does nothing when the value is the one it has: the two objects must be authored to match.
    void Set(bool value, bool sendCallback);
    void SetIsOnWithoutNotifyBL(bool value) { Set(value, false); }
    /// Flips it, whether or not the player may.
    void Toggle() { SetIsOn(!m_IsOn); }
    /// Flips it if the player may.
    void InternalToggle();

    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnSubmit() override { InternalToggle(); }

    BLToggleEvent onValueChanged;
    BLToggleEvent OnValueTrue;
    BLToggleEvent OnValueFalse;

private:
    bool m_IsOn = false;
    bool m_IsInteractable = true;
    engine::Ref<engine::SceneObject> ToggleOnObject;
    engine::Ref<engine::SceneObject> ToggleOffObject;
};
