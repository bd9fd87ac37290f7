/*
 * Checks input actions from their authored text to the phases they raise. The fixture reads an
 * action from YAML, listens to its three notifications and gathers a letter for each phase. Tests
 * then feed device events, step a frame and compare the letters, as in SP for started and
 * performed. Others cover mistakes in the text, an action destroyed by its own listener and
 * references into an asset file.
 */
#include "engine/input/input_action_property.h"
#include "tests/support/feed.h"

namespace test {
namespace {

class Actions : public Test {
protected:
    /// Authors the action, enables it, and notes what it raises.
    void Author(const std::string& text)
    {
        ReadValue(action, ParseYaml(text, "action"), {});
        // Each call adds the listeners again, so authoring twice on one action would note every
        // phase double.
        for (auto* notification : {&action.started, &action.performed, &action.canceled})
            notification->Add(action, [this](const InputContext& context) { _phases += EnumName(context.phase)[0]; });
        action.Enable();
    }

    /// The first letters of the phases raised by the end of the next frame.
    std::string NextPhases()
    {
        stage.Step();
        // Takes the letters and clears them, so a result also holds what was raised since the last
        // call, before this frame.
        return std::exchange(_phases, "");
    }

    Stage stage;
    InputAction action;

private:
    std::string _phases;
};

TEST_F(Actions, AButtonIsDownWhileAnyOfItsControlsIsPastThePressPoint)
{
    Author("[<Gamepad>/leftTrigger, <Gamepad>/rightTrigger]");
    // The right trigger joins while the left is down and raises nothing, and letting the left go
    // cancels nothing. The action ends when the last of them is released.
    const std::tuple<PadControl, float, const char*> steps[] = {
        {PadControl::LeftTrigger, 0.3F, ""}, {PadControl::LeftTrigger, 0.6F, "SP"}, {PadControl::LeftTrigger, 0.5F, ""},
        {PadControl::RightTrigger, 1, ""},   {PadControl::LeftTrigger, 0, ""},      {PadControl::RightTrigger, 0, "C"},
    };
    for (const auto& [trigger, pull, phases] : steps) {
        Feed::PadStick({pull, 0}, trigger);
        EXPECT_EQ(NextPhases(), phases) << EnumName(trigger) << pull;
    }
}

TEST_F(Actions, ThePrimaryActionIsAPointersPressAndNoPadButton)
{
    Author("'*/{PrimaryAction}'");
    Feed::PadDown(PadControl::ButtonSouth);
    Feed::MouseDown(MouseButton::Right);
    EXPECT_EQ(NextPhases(), "");
    Feed::Click(stage, {1, 1});
    Feed::Tap(stage, {1, 1});
    // Click and Tap are given the stage to step it themselves, so the phases of both gestures have
    // gathered by now.
    EXPECT_EQ(NextPhases(), "SPCSPC");
}

TEST_F(Actions, WhatIsAlreadyHeldCountsOnlyWithTheInitialStateCheck)
{
    Feed::KeyDown(Key::Space);
    stage.Step();
    Author("<Keyboard>/space");
    EXPECT_EQ(NextPhases(), "");

    action.Disable();
    // Reads into the existing action instead of calling Author, which would add a second set of
    // listeners. The binding to the space key is not named here and stays as it was.
    ReadValue(action, ParseYaml("initialStateCheck: true", "action"), {});
    action.Enable();
    EXPECT_EQ(NextPhases(), "SP");
    // Disabling an action that is down cancels it, which is the C expected below. The press that
    // follows finds it disabled and adds nothing.
    action.Disable();
    Feed::Press(stage, Key::Space);
    EXPECT_EQ(NextPhases(), "C");
}

TEST_F(Actions, AValueFollowsItsWheelCompositeOrModifiedControl)
{
    Author(R"(
        type: Value
        bindings:
          - <Mouse>/scroll
          - {left: <Keyboard>/a, up: <Gamepad>/dpad/up}
          - {path: <Mouse>/position, while: <Mouse>/middleButton})");
    Feed::MouseMove({7, 8});
    Feed::Wheel(-1);
    EXPECT_EQ(NextPhases(), "SP");
    EXPECT_EQ(action.ReadVector(), Vec2(0, -Mouse::kScrollPerNotch));
    // A wheel turn lasts one frame, after which the value is back at zero and the action is
    // cancelled.
    EXPECT_EQ(NextPhases(), "C");

    Feed::KeyDown(Key::A);
    Feed::PadStick({0, 1}, PadControl::Dpad);
    // Two controls change in one frame: the first starts and performs the action, the second
    // performs it again. Left and up together are scaled to length 1, so each part is 0.707.
    EXPECT_EQ(NextPhases(), "SPP");
    EXPECT_THAT(action.ReadVector(), IsNear(Vec2(-0.707F, 0.707F)));
    // Losing focus lets go of the key and the pad, so that the composite no longer competes with
    // the mouse position below.
    Feed::Focus(false);
    stage.Step();

    Feed::MouseDown(MouseButton::Middle);
    stage.Step();
    // The pointer has been at (7, 8) since the start of the test, but its position counts only
    // while the middle button is held.
    EXPECT_EQ(action.ReadVector(), Vec2(7, 8));
}

TEST_F(Actions, AListenerMayDestroyItsAction)
{
    auto doomed =
        std::make_unique<InputAction>(InputActionType::Button, std::initializer_list<const char*>{"<Mouse>/press"});
    // The action dies while it is raising started. It must not go on to performed, and the other
    // action bound to the same button must still get its event.
    doomed->started.Add(action, [&doomed](const InputContext&) { doomed.reset(); });
    doomed->performed.Add(action, [](const InputContext&) { ADD_FAILURE(); });
    doomed->Enable();
    Author("<Mouse>/leftButton");
    Feed::MouseDown();
    EXPECT_EQ(NextPhases(), "SP");
}

TEST_F(Actions, MistakesAreReportedWithTheirPlace)
{
    // In turn: a pad control on a mouse, an unknown device, a path without a device, a misspelt
    // key, an unknown type and an unknown direction.
    for (const char* text : {"<Mouse>/buttonSouth", "<Pen>/press", "press", "{binding: <Mouse>/press}", "{type: Lever}",
                             "[{sideways: <Keyboard>/a}]"})
        EXPECT_THROW(ReadValue(action, ParseYaml(text, "action"), {}), ContentError) << text;
}

TEST_F(Actions, APropertyCanReferToAnActionOfAnAssetFile)
{
    Stage::AddFile("data/pad.actions.json", R"({"name": "pad", "maps": [{"name": "menu",
        "actions": [{"name": "back", "type": "Button", "id": "1", "initialStateCheck": false}],
        "bindings": [{"action": "back", "path": "<Gamepad>/buttonEast", "id": "2"}]}]})");
    // The asset is named without its .actions.json ending, and the action by its map and its own
    // name.
    const auto property = Read<InputActionProperty>(ParseYaml("{asset: data/pad, action: menu/back}", "field"));
    EXPECT_TRUE(property.IsReference());
    property.Action()->Enable();
    Feed::PadDown(PadControl::ButtonEast);
    stage.Step();
    EXPECT_TRUE(property.Action()->WasPressedThisFrame());
    // A name that the asset does not hold fails when the field is read, not at the first use of
    // the action.
    EXPECT_THROW(Read<InputActionProperty>(ParseYaml("{asset: data/pad, action: jump}", "field")), ContentError);
}

} // namespace
} // namespace test
