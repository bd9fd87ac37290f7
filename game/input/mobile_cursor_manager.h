/*
 * Declares the component that links the pointer's actions to the markers it spawns, steering the
 * latest one by the main camera.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "engine/scene/shared_variable.h"
#include "game/input/mobile_click_indicator.h"
#include "game/input/vesk_input_action_map.h"

/// Spawns a marker wherever the player presses, and keeps the newest one under the pointer.
class MobileCursorManager : public engine::Component {
public:
    static void Describe(engine::Type<MobileCursorManager>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override { _cam = engine::Camera::Main(); }
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void OnPress(const engine::InputContext& context);
    void OnRelease(const engine::InputContext& context);

    engine::AssetRef<engine::ObjectTemplate> _gfxTemplate;
    // How far in front of the camera the marker lies; read anew on each update that steers one, so
    // a change takes effect while it is held.
    engine::AssetRef<engine::FloatVariable> _camDistanceToPlane;

    // Its own map, whose actions it enables and disables together with itself.
    VeskInputActionMap _actions;
    engine::Ref<engine::InputAction> _pointerDownAction;
    engine::Ref<engine::InputAction> _pointerPosAction;
    // Empty until the first press.
    engine::Ref<MobileClickIndicator> _activeClickIndicator;
    engine::Ref<engine::Camera> _cam;
};
