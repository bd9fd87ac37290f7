#pragma once

#include "engine/input/input_action.h"
#include "engine/scene/component.h"

/// The hand cursor: turns its click action into events that its authored looks react to.
class BLCursor : public engine::Component {
public:
    static void Describe(engine::Type<BLCursor>& type);

    engine::InputAction click;
    engine::Event<> OnPointerPressEvent;
    engine::Event<> OnPointerReleaseEvent;

protected:
    void OnCreated() override;
    void OnEnabled() override { click.Enable(); }
    void OnDisabled() override { click.Disable(); }
};
