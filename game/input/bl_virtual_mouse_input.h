#pragma once

#include "engine/input/input_action_property.h"
#include "engine/input/mouse.h"
#include "engine/render/camera.h"
#include "engine/scene/shared_variable.h"
#include "engine/tween/ease.h"

/// Lets a gamepad drive a mouse of its own, so that whatever listens to a pointer works with a pad unchanged.
class BLVirtualMouseInput : public engine::Component {
public:
    enum class CursorMode { SoftwareCursor, HardwareCursorIfAvailable };
    using Action = engine::InputActionProperty;

    static void Describe(engine::Type<BLVirtualMouseInput>& type);

    CursorMode cursorMode() const { return m_CursorMode; }
    void SetCursorMode(CursorMode mode);
    engine::Ref<engine::SceneObject> cursorTransform() const { return m_CursorTransform; }
    void SetCursorTransform(engine::Ref<engine::SceneObject> cursor) { m_CursorTransform = cursor; }
    /// The full speed in pixels a second. Moving the stick works it out anew from the sensitivity.
    float cursorSpeed() const { return _cursorMaxSpeed; }
    void SetCursorSpeed(float speed) { _cursorMaxSpeed = speed; }
    float scrollSpeed() const { return m_ScrollSpeed; }
    void SetScrollSpeed(float speed) { m_ScrollSpeed = speed; }
    /// Empty until it is first enabled.
    engine::Ref<engine::Mouse> virtualMouse() const { return m_VirtualMouse.get(); }

    const Action& stickAction() const { return m_StickAction; }
    const Action& leftButtonAction() const { return m_LeftButtonAction; }
    const Action& middleButtonAction() const { return m_MiddleButtonAction; }
    const Action& rightButtonAction() const { return m_RightButtonAction; }
    const Action& forwardButtonAction() const { return m_ForwardButtonAction; }
    const Action& backButtonAction() const { return m_BackButtonAction; }
    const Action& scrollWheelAction() const { return m_ScrollWheelAction; }
    void SetStickAction(Action action) { Replace(m_StickAction, std::move(action)); }
    void SetLeftButtonAction(Action action) { Replace(m_LeftButtonAction, std::move(action)); }
    void SetMiddleButtonAction(Action action) { Replace(m_MiddleButtonAction, std::move(action)); }
    void SetRightButtonAction(Action action) { Replace(m_RightButtonAction, std::move(action)); }
    void SetForwardButtonAction(Action action) { Replace(m_ForwardButtonAction, std::move(action)); }
    void SetBackButtonAction(Action action) { Replace(m_BackButtonAction, std::move(action)); }
    void SetScrollWheelAction(Action action) { Replace(m_ScrollWheelAction, std::move(action)); }

    /// 0..1, from the slowest full speed to the fastest.
    engine::AssetRef<engine::FloatVariable> Sensitivity;

protected:
    void OnCreated() override { _cursorMaxSpeedStart = _cursorMaxSpeed; }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// In the order of `engine::MouseButton`.
    std::array<engine::Ref<engine::InputAction>, 5> ButtonActions() const;
    void SetActionsEnabled(bool enabled);
    void SetButtonsHeard(bool heard);
    void Replace(Action& field, Action action);
    void OnButton(const engine::InputContext& context);

    void TakeOverHardwareCursor();
    void GiveBackHardwareCursor();

    void UpdateMotion();
    void RampUp();
    void MoveBy(engine::Vec2 motion);
    void KeepPlaceOnResizedScreen();
    /// Puts the pointer there, and with it the cursor object or the system's cursor.
    void PlaceAt(engine::Vec2 position);

    CursorMode m_CursorMode = CursorMode::SoftwareCursor;
    engine::Ref<engine::SceneObject> m_CursorTransform;
    engine::AssetRef<engine::FloatVariable> _cursorDistanceFloatVariable;
    float _cursorDistance = 10;
    float _cursorMaxSpeed = 1200;
    float _cursorMinSpeed = 500;
    float _cursorRampUpDuration = 2;
    engine::Ease _cursorRampUpEase = engine::Ease::Unset;
    float _bottomScreenOffsetPercentage = 0;
    engine::Ref<engine::Camera> _camera;
    float m_ScrollSpeed = 45;
    Action m_StickAction;
    Action m_LeftButtonAction;
    Action m_MiddleButtonAction;
    Action m_RightButtonAction;
    Action m_ForwardButtonAction;
    Action m_BackButtonAction;
    Action m_ScrollWheelAction;

    std::unique_ptr<engine::Mouse> m_VirtualMouse;
    engine::Ref<engine::Mouse> m_SystemMouse;
    float _cursorSpeed = 0.1F;
    float _cursorInterpolation = 0;
    float _cursorMaxSpeedStart = 0;
    /// The screen's size when the pointer was last placed on it.
    engine::Vec2 _screenSize{0};
};
