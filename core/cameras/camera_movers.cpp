/*
 * Moves and turns objects by mouse, axes or an input action. Each component reads its input in
 * OnUpdate and applies it to its own object; the two that walk and pan share AxisMover and differ
 * only in the direction of the vertical axis.
 */
#include "core/cameras/camera_movers.h"

#include "engine/base/log.h"
#include "engine/input/polling.h"
#include "engine/scene/type.h"

using namespace engine;

namespace {

constexpr std::string_view kXAxis = "Mouse X";
constexpr std::string_view kYAxis = "Mouse Y";
constexpr float kLeastSquaredDeflection = 0.01F;

} // namespace

void HoldRightMouseToRotate::Describe(Type<HoldRightMouseToRotate>& type)
{
    type.Field("_mouseInfluence", &HoldRightMouseToRotate::_mouseInfluence)
        .Field("_followSpeed", &HoldRightMouseToRotate::_followSpeed);
}

void HoldRightMouseToRotate::OnStarted()
{
    _desiredYRot = _yaw = Owner().EulerAngles().y;
    _prevMousePos = Poll::PointerPosition();
}

void HoldRightMouseToRotate::OnUpdate()
{
    const Vec3 angles = Owner().EulerAngles();
    // Takes in turns made by others but keeps the whole turns: with a yaw of 370 and an object at
    // 10, the difference of -360 wraps to 0 and the yaw stays 370.
    _yaw += SignedDegrees(angles.y - _yaw);
    // Updated even while the button is up, or the next press would start with a jump.
    const Vec2 delta = Poll::PointerPosition() - std::exchange(_prevMousePos, Poll::PointerPosition());
    if (Poll::IsHeld(MouseButton::Right)) {
        Log::Info("Delta:({:.2f}, {:.2f}, 0.00)", delta.x, delta.y);
        if (delta.x != 0) {
            Log::Info("{}", delta.x);
            // A move of 3 at an influence of 10 aims 30 degrees past the present yaw. Without a
            // move the old aim stays, and the easing below goes on.
            _desiredYRot = _yaw + delta.x * _mouseInfluence;
        }
    }
    _yaw = Lerp(_yaw, _desiredYRot, _followSpeed);
    Owner().SetRotation(FromEuler({angles.x, _yaw, angles.z}));
}

void FirstPersonCameraRotation::Describe(Type<FirstPersonCameraRotation>& type)
{
    type.Field("sensitivity", &FirstPersonCameraRotation::_sensitivity)
        .Field("yRotationLimit", &FirstPersonCameraRotation::_yRotationLimit)
        .Operation("SetSensitivity", &FirstPersonCameraRotation::SetSensitivity);
}

void FirstPersonCameraRotation::OnUpdate()
{
    _rotation += Vec2(Poll::Axis(kXAxis), Poll::Axis(kYAxis)) * _sensitivity;
    // The limit, 88 by default, stops the view short of straight up or down, where it would tip
    // over.
    _rotation.y = Clamp(_rotation.y, -_yRotationLimit, _yRotationLimit);
    // The pitch is applied first and the yaw about the up axis after it, so looking round never
    // rolls the view.
    Owner().SetLocalRotation(AngleAxis(_rotation.x, kUp) * AngleAxis(_rotation.y, -kRight));
}

void AxisMover::Describe(Type<AxisMover>& type)
{
    type.Field("_camera", &AxisMover::_camera).Field("_moveSpeed", &AxisMover::_moveSpeed);
}

void AxisMover::OnUpdate()
{
    const Vec3 push = Poll::Axis("Horizontal") * kRight + Poll::Axis("Vertical") * _verticalDirection;
    // The push is not normalized, so both axes at 1 move it about 1.41 times as far as one.
    if (push != Vec3(0))
        Owner().SetLocalPosition(Owner().LocalPosition() +
                                 _camera->Owner().Rotation() * push * Time::Delta() * _moveSpeed);
}

void MoveLeftRightUpDown::Describe(Type<MoveLeftRightUpDown>& type)
{
    type.Field("_moveLeftRight", &MoveLeftRightUpDown::_moveLeftRight)
        .Field("_moveSpeed", &MoveLeftRightUpDown::_moveSpeed);
}

void MoveLeftRightUpDown::OnUpdate()
{
    const Vec2 push = _moveLeftRight.ReadVector();
    // Compared as squares, to save a root: (0.05, 0.05) gives 0.005 and is ignored, (0.2, 0) gives
    // 0.04 and moves.
    if (glm::dot(push, push) >= kLeastSquaredDeflection)
        Owner().SetPosition(Owner().Position() + Vec3(push, 0) * _moveSpeed * Time::Delta());
}
