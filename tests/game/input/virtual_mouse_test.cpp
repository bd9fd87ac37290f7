/*
 * Drives a mouse device with a gamepad and checks its speed, its limits, its buttons and how it
 * shares the screen with the system's mouse. The fixture loads a scene with a button in the centre
 * and a cursor object, and keeps references to the input component and to the mouse it created.
 * Tests feed pad input, step the stage and read the result from that mouse, from the cursor object
 * or from the current pointer.
 */
#include "engine/render/camera.h"
#include "engine/window/screen.h"
#include "game/input/bl_virtual_mouse_input.h"
#include "tests/support/feed.h"

namespace test {
namespace {

class VirtualMouse : public Test {
protected:
    VirtualMouse()
    {
        Stage::Load(R"(
            Eye: {position: [0, 0, -10], Camera: {orthographicSize: 3.6}}
            Events: {EventSystem:, StandardInputModule:}
            Hud:
              Canvas:
              children:
                Knob: {RectTransform: {size: 100}, Image:, Recorder:, Button: {onClick: {call: Recorder.Note, with: click}}}
            Cursor:
              BLVirtualMouseInput:
                m_CursorTransform: Cursor
                _camera: Eye
                _cursorRampUpDuration: 0.2
                _cursorRampUpEase: Linear
                _bottomScreenOffsetPercentage: 10
                Sensitivity: {value: 0.5}
                m_StickAction: {type: Value, bindings: <Gamepad>/leftStick}
                m_ScrollWheelAction: {type: Value, bindings: <Gamepad>/rightStick}
                m_LeftButtonAction: <Gamepad>/buttonSouth
                m_RightButtonAction: <Gamepad>/buttonEast)");
        input = Stage::Get<BLVirtualMouseInput>("Cursor");
        mouse = input->virtualMouse();
    }

    // Pixels per second, worked out from the movement of the last frame alone.
    float Speed() const { return glm::length(mouse->Delta()) / Stage::kFrame; }

    Stage stage;
    Ref<BLVirtualMouseInput> input;
    Ref<Mouse> mouse;
};

TEST_F(VirtualMouse, RampsUpToTheSpeedOfTheSensitivityAndStaysOnTheScreen)
{
    EXPECT_EQ(mouse->Position(), Vec2(640, 360));
    Feed::PadStick({0, -1});
    stage.StepFor(0.1F);
    // Halfway through the linear ramp of 0.2 seconds, the speed is half of 850.
    EXPECT_NEAR(Speed(), 425, 0.1);
    EXPECT_EQ(Pointer::Current().Get(), mouse.Get());
    // Speed grows evenly with the sensitivity, 500 + 700 × s, so 0.5 gives 850. In the last round
    // the pointer already rests on its lower limit, yet the movement still reads 1200: the limit
    // holds the position, not the delta.
    for (const auto& [sensitivity, speed] : {std::pair(0.5F, 850), {0, 500}, {1, 1200}}) {
        input->Sensitivity->SetValue(sensitivity);
        stage.StepFor(0.2F);
        EXPECT_NEAR(Speed(), speed, 0.1);
    }
    // The lowest 10 percent of 720 pixels are kept free, so the pointer stops at 72. That is 288
    // pixels below the centre, or 2.88 units at 100 pixels each.
    EXPECT_THAT(mouse->Position(), IsNear(Vec2(640, 72)));
    EXPECT_THAT(Stage::Object("Cursor").Position(), IsNear(Vec3(0, -2.88F, 0)));

    // One frame at rest starts the ramp anew. The next frame is a twelfth of the way up, and 1200
    // / 12 = 100.
    Feed::PadStick({0, 0});
    stage.Step();
    Feed::PadStick({1, 0});
    stage.Step();
    EXPECT_NEAR(Speed(), 100, 0.1);
    stage.StepFor(2);
    EXPECT_EQ(mouse->Position().x, 1280);
    input->Sensitivity = nullptr;
    stage.StepFor(0.2F);
    EXPECT_NEAR(Speed(), 850, 0.1) << "the default sensitivity";
}

TEST_F(VirtualMouse, PressesAndScrollsAsAMouseAndLetsGoWhenDisabled)
{
    // Listens to the primary button of any device, so it shows that other code sees the virtual
    // press like a real one.
    InputAction primary(InputActionType::Button, {"*/{PrimaryAction}"});
    primary.Enable();
    Feed::MouseMove({1, 1});
    Feed::PadDown(PadControl::ButtonSouth);
    Feed::PadDown(PadControl::ButtonEast);
    Feed::PadStick({0, 1}, PadControl::RightStick);
    stage.Step(2);
    EXPECT_TRUE(primary.IsPressed() && Mouse::Current()->Button(MouseButton::Right).IsPressed());
    EXPECT_EQ(Pointer::Current()->Position(), Vec2(640, 360));
    EXPECT_EQ(mouse->Scroll(), Vec2(0, 45));

    // Both pad buttons are still down here. Disabling has to release them itself, as the mouse is
    // removed and could not report a release later.
    input->SetEnabled(false);
    EXPECT_FALSE(primary.IsPressed() || mouse->IsAdded());
    input->SetEnabled(true);
    EXPECT_TRUE(mouse->IsAdded());
}

TEST_F(VirtualMouse, ClicksTheInterfaceWhereItsOwnPointerIs)
{
    // The system's mouse is left in a corner, so the click reaches the button only if the virtual
    // pointer's own place is used.
    Feed::MouseMove({1, 1});
    stage.Step();
    Feed::Press(stage, PadControl::ButtonSouth);
    EXPECT_THAT(Stage::Get<Recorder>("Knob").Take(), ElementsAre("click"));
}

TEST_F(VirtualMouse, AReplacedActionHandsItsButtonOver)
{
    Feed::PadDown(PadControl::ButtonSouth);
    stage.Step();
    // The old button is still held while its action is replaced. The press must end with the old
    // action, or it would stay stuck.
    input->SetLeftButtonAction(Read<InputActionProperty>(ParseYaml("<Gamepad>/start", "action")));
    EXPECT_FALSE(mouse->Press().IsPressed());
    Feed::PadDown(PadControl::Start);
    stage.Step();
    EXPECT_TRUE(mouse->Press().IsPressed());
}

TEST_F(VirtualMouse, KeepsItsPlaceInTheWindowWhenTheWindowChangesSizeUnderAStillStick)
{
    Feed::PadStick({1, 1});
    stage.StepFor(0.6F);
    Feed::PadStick({0, 0});
    stage.Step();
    // The place is kept as a share of the window, because pixels mean nothing once the size has
    // changed.
    const Vec2 share = mouse->Position() / Vec2(Screen::Size());
    ASSERT_GT(mouse->Position().x, 640) << "where the smaller window below would lose it";
    // Makes the system's mouse the current pointer, which the corrections after a resize must not
    // change.
    Feed::MouseMove({1, 1});
    stage.Step();

    for (const Vec2Int window : {Vec2Int(640, 480), Vec2Int(1920, 1080)}) {
        Feed::Resize(window);
        stage.Step();
        EXPECT_THAT(mouse->Position(), IsNear(share * Vec2(window))) << window.x << " x " << window.y;
        EXPECT_THAT(Stage::Object("Cursor").Position(),
                    IsNear(Camera::Main()->ScreenToWorldPoint({mouse->Position(), 10})));
        EXPECT_TRUE(Pointer::Current()->IsNative()) << "the system's mouse is still the one in use";
    }
}

TEST_F(VirtualMouse, TakesTheSystemMouseOverOnlyInHardwareModeAndOnlyIfThereIsOne)
{
    using enum BLVirtualMouseInput::CursorMode;
    const Ref<Mouse> system = Mouse::Current();
    input->SetCursorMode(HardwareCursorIfAvailable);
    Feed::PadStick({1, 0});
    // The button is pressed in the same frame in which the mouse is taken over, and that press
    // must not remain.
    Feed::MouseDown();
    stage.Step();
    EXPECT_FALSE(system->IsEnabled() || system->Press().IsPressed());
    // In hardware mode the cursor object is not moved, although the stick is held to the right.
    EXPECT_EQ(Stage::Object("Cursor").Position().x, 0);

    input->SetCursorMode(SoftwareCursor);
    EXPECT_TRUE(system->IsEnabled());
    Input::RemoveDevice(*system);
    input->SetCursorMode(HardwareCursorIfAvailable);
    stage.Step();
    // With no system mouse to take over, the same mode falls back to moving the cursor object.
    EXPECT_GT(Stage::Object("Cursor").Position().x, 0);
}

} // namespace
} // namespace test
