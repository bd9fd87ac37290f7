#pragma once

#include "engine/input/input_action.h"
#include "engine/render/camera.h"

/// Drags the camera on its object, so that the point that was grabbed stays under the pointer.
class CameraPan : public engine::Component {
public:
    static void Describe(engine::Type<CameraPan>& type);

protected:
    void OnCreated() override;
    void OnEnabled() override { _panCamera.Enable(); }
    void OnDisabled() override { _panCamera.Disable(); }

    engine::Vec3 WorldPointOf(engine::Vec2 screenPoint) const { return _cam->ScreenToWorldPoint({screenPoint, 0}); }
    /// Moves the camera until that world point is at the screen point.
    void Pin(engine::Vec3 worldPoint, engine::Vec2 screenPoint);

    /// Gives a screen point for as long as the drag lasts.
    engine::InputAction _panCamera{engine::InputActionType::Value};
    engine::Ref<engine::Camera> _cam;

private:
    engine::Vec3 _mousePosOnStartPan{};
};
