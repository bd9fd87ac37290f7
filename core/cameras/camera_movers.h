#pragma once

#include "engine/input/input_action.h"
#include "engine/render/camera.h"

/// Turns its object about the up axis while the right mouse button is dragged.
class HoldRightMouseToRotate : public engine::Component {
public:
    static void Describe(engine::Type<HoldRightMouseToRotate>& type);

protected:
    void OnStarted() override;
    void OnUpdate() override;

private:
    engine::Vec2 _prevMousePos{0};
    float _mouseInfluence = 10;
    /// This and the present yaw count whole turns too, so that passing 360 does not send the object the long way back.
    float _desiredYRot = 0;
    float _yaw = 0;
    float _followSpeed = 1;
};

/// Looks about with the mouse.
class FirstPersonCameraRotation : public engine::Component {
public:
    static void Describe(engine::Type<FirstPersonCameraRotation>& type);

    float Sensitivity() const { return _sensitivity; }
    void SetSensitivity(float sensitivity) { _sensitivity = sensitivity; }

protected:
    void OnUpdate() override;

private:
    float _sensitivity = 2;
    float _yRotationLimit = 88;
    /// Yaw and pitch, in degrees.
    engine::Vec2 _rotation{0};
};

/// Moves its object by the horizontal and vertical axes, along a camera's right and one other of its directions.
class AxisMover : public engine::Component {
public:
    static void Describe(engine::Type<AxisMover>& type);

protected:
    /// In the camera's space.
    explicit AxisMover(engine::Vec3 verticalDirection) : _verticalDirection(verticalDirection) {}

    void OnUpdate() override;

private:
    engine::Vec3 _verticalDirection;
    engine::Ref<engine::Camera> _camera;
    float _moveSpeed = 0;
};

/// Walks: the vertical axis goes forward and back.
class FirstPersonCameraTranslation : public AxisMover {
public:
    FirstPersonCameraTranslation() : AxisMover(engine::kForward) {}
};

/// Pans: the vertical axis goes up and down.
class PanCameraLeftRightUpDown : public AxisMover {
public:
    PanCameraLeftRightUpDown() : AxisMover(engine::kUp) {}
};

/// Moves its object in the world's xy plane by an authored action.
class MoveLeftRightUpDown : public engine::Component {
public:
    static void Describe(engine::Type<MoveLeftRightUpDown>& type);

protected:
    void OnEnabled() override { _moveLeftRight.Enable(); }
    void OnDisabled() override { _moveLeftRight.Disable(); }
    void OnUpdate() override;

private:
    engine::InputAction _moveLeftRight{engine::InputActionType::Value};
    float _moveSpeed = 1;
};
