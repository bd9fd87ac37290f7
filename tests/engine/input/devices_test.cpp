/*
 * Checks the devices behind polling and actions: mouse, touchscreen, keyboard and pad, and the
 * gestures made from touches. Events are queued through Feed and take effect when the stage steps.
 * A press and its release are spread over separate frames when they arrive together, so tests
 * often step once more to see the second half. Gestures are worked out from the fingers that a
 * filter lets through.
 */
#include "engine/input/gestures.h"
#include "engine/input/input_action.h"
#include "engine/input/polling.h"
#include "tests/support/feed.h"

namespace test {
namespace {

TEST(Devices, APressAndReleaseWithinOneFrameAreBothSeenWhereTheyHappened)
{
    // Both sequences press at (10, 20), release at (30, 40) and end at (50, 60), so one set of
    // checks fits mouse and touch alike.
    const std::function<void()> clicks[] = {
        [] {
            Feed::MouseMove({10, 20});
            Feed::MouseDown();
            Feed::MouseMove({30, 40});
            Feed::MouseUp();
            Feed::MouseMove({50, 60});
        },
        [] {
            Feed::TouchDown({10, 20});
            Feed::TouchUp({30, 40});
            Feed::TouchDown({50, 60}, 1);
        },
    };
    for (const auto& click : clicks) {
        Stage stage;
        click();
        stage.Step();
        EXPECT_TRUE(Poll::WasPressed(MouseButton::Left) && Poll::IsHeld(MouseButton::Left));
        // The later events wait: this frame stops at the press, the next at the release, and the
        // third gets to the last place.
        EXPECT_EQ(Poll::PointerPosition(), Vec2(10, 20));
        stage.Step();
        EXPECT_TRUE(Pointer::Current()->Press().WasReleasedThisFrame());
        EXPECT_EQ(Poll::PointerPosition(), Vec2(30, 40));
        stage.Step();
        EXPECT_EQ(Poll::PointerPosition(), Vec2(50, 60));
    }
}

TEST(Devices, ThePointerUsedLastIsCurrentAndATouchIsNoMouse)
{
    Stage stage;
    InputAction point(InputActionType::Value, {"*/{Point}"});
    point.Enable();
    Feed::MouseMove({900, 700});
    stage.Step();
    // There is no touchscreen device until a first touch arrives.
    EXPECT_FALSE(Touchscreen::Current());

    Feed::TouchDown({5, 5});
    stage.Step();
    EXPECT_EQ(Pointer::Current()->Kind(), DeviceKind::Touchscreen);
    EXPECT_EQ(point.ReadVector(), Vec2(5, 5));
    EXPECT_FALSE(Mouse::Current()->Press().IsPressed());
    EXPECT_EQ(Mouse::Current()->Position(), Vec2(900, 700));

    Feed::MouseMove({920, 700});
    stage.Step();
    EXPECT_EQ(point.ReadVector(), Vec2(920, 700));
    // The movement is taken from the mouse's own last place, not from the finger at (5, 5): 20
    // points from 900 to 920 give 2.
    EXPECT_FLOAT_EQ(Poll::Axis("Mouse X"), 2);
    stage.Step();
    EXPECT_EQ(Poll::Axis("Mouse X"), 0);
}

TEST(Devices, LosingFocusOrThePadReleasesWhatWasHeld)
{
    Stage stage;
    InputAction anything(InputActionType::Button, {"<Pointer>/press", "<Keyboard>/w", "<Gamepad>/leftTrigger"});
    anything.Enable();
    Feed::MouseDown();
    Feed::TouchDown({1, 1});
    Feed::KeyDown(Key::W);
    Feed::PadDown(PadControl::LeftTrigger);
    Feed::Focus(false);
    stage.Step();
    // The loss of focus came in the same frame as the presses, so they are seen first and released
    // one frame later.
    EXPECT_TRUE(anything.IsPressed());
    stage.Step();
    EXPECT_TRUE(anything.WasReleasedThisFrame());
    EXPECT_EQ(Touchscreen::ActiveTouchCount(), 0);

    // This finger was already let go when the focus went, so its late release must do no harm.
    Feed::TouchUp({1, 1});
    Feed::PadDown(PadControl::LeftTrigger);
    Feed::PadStick({-1, 0});
    stage.Step();
    EXPECT_TRUE(anything.IsPressed());
    EXPECT_EQ(Poll::Axis("Horizontal"), -1);
    Feed::UnplugPad();
    stage.Step();
    // Unplugging the pad lets go of its controls and removes the device within a single frame.
    EXPECT_FALSE(anything.IsPressed() || Gamepad::Current());
    EXPECT_EQ(Poll::Axis("Horizontal"), 0);
}

TEST(Devices, TextEntryKeepsItsOrderAndRepeats)
{
    Stage stage;
    Feed::Type("é");
    Feed::KeyDown(Key::Backspace);
    // A second key down without a key up between is a repeat, and counts as a stroke of its own.
    Feed::KeyDown(Key::Backspace);
    Feed::Type("b");
    stage.Step();
    const auto strokes = Keyboard::Current()->Keystrokes();
    // Text carries no key, and a key carries no text. One list holds both, which keeps a deletion
    // in its place between two letters.
    EXPECT_THAT(std::vector(strokes.begin(), strokes.end()),
                ElementsAre(FieldsAre(std::nullopt, "é"), FieldsAre(Key::Backspace, ""), FieldsAre(Key::Backspace, ""),
                            FieldsAre(std::nullopt, "b")));
    stage.Step();
    EXPECT_TRUE(Keyboard::Current()->Keystrokes().empty());
    // The key is still held, but strokes and presses belong to the frame in which they came.
    EXPECT_TRUE(Poll::IsHeld(Key::Backspace) && !Poll::WasPressed(Key::Backspace));
}

TEST(Gestures, APinchIsMadeOfTheFingersThatPassTheFilter)
{
    Stage stage;
    // Has to be set before the touches, since a finger is judged by where it goes down. The third
    // one starts at y 700 and is left out, even after it moves to (0, 0).
    Input::Get().isOverInterface = [](Vec2 point) { return point.y > 600; };
    FingerFilter filter;
    Feed::TouchDown({200, 300}, 0);
    Feed::TouchDown({400, 300}, 1);
    Feed::TouchDown({0, 700}, 2);
    stage.Step();
    EXPECT_EQ(Touchscreen::ActiveTouchCount(), 3);
    EXPECT_EQ(Gesture::PinchRatio(filter.Fingers()), 1);

    Feed::TouchMove({190, 300}, 0);
    Feed::TouchMove({410, 300}, 1);
    Feed::TouchMove({0, 0}, 2);
    stage.Step();
    // The ratio is the old spread over the new. The fingers were 100 from their centre and are now
    // 110, so spreading them gives less than 1.
    EXPECT_FLOAT_EQ(Gesture::PinchRatio(filter.Fingers()), 100.0F / 110);
    EXPECT_EQ(Gesture::ScreenCenter(filter.Fingers()), Vec2(300, 300));

    Feed::TouchUp({190, 300}, 0);
    stage.Step();
    EXPECT_EQ(filter.Fingers().size(), 1U);
    EXPECT_FALSE(Touchscreen::Current()->Press().IsPressed()) << "a later finger does not become the primary one";

    auto byHand = Read<FingerFilter>(ParseYaml("source: AddedFingers", "filter"));
    EXPECT_EQ(Gesture::ScreenCenter(byHand.Fingers()), std::nullopt);
    // With this source the filter finds no fingers by itself: without one added by hand it has no
    // centre.
    byHand.AddFinger(*filter.Fingers().front());
    EXPECT_EQ(Gesture::ScreenCenter(byHand.Fingers()), Vec2(410, 300));
}

TEST(Gestures, FingersBeyondTheLastSlotAreIgnored)
{
    Stage stage;
    for (int finger = 0; finger < Touchscreen::kMostTouches + 2; ++finger)
        Feed::TouchDown({1, 1}, finger);
    // This finger found no free slot when it went down, so its release must not free the slot of
    // another.
    Feed::TouchUp({1, 1}, Touchscreen::kMostTouches);
    stage.Step(2);
    EXPECT_EQ(Touchscreen::ActiveTouchCount(), Touchscreen::kMostTouches);
}

} // namespace
} // namespace test
