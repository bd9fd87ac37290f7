/*
 * Checks the path from SDL to the engine's devices, using real SDL events, a virtual joystick and
 * a small off-screen window. Events are pushed or caused through SDL, and the stage's step turns
 * them into device state. The positions expected show the conversion: SDL counts y down from the
 * top, the engine up from the bottom, and a mouse position means the middle of its pixel.
 */
#include "engine/input/polling.h"
#include "engine/input/touchscreen.h"
#include "engine/window/screen.h"
#include "tests/support/feed.h"

#include <SDL.h>

namespace test {
namespace {

// The size is set after the display options, so that it is the one that stands. The 200 by 100
// points are what the expected positions below are worked out from.
void InASmallWindow(RuntimeOptions& options)
{
    OnOffScreenDisplay(options);
    options.screenSize = {200, 100};
}

void Push(SDL_Event event)
{
    // SDL copies the event into its queue, so a pointer to the parameter is enough. A result of 1
    // means queued; a filtered event gives 0. A failure here ends this helper, not the test that
    // called it.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST(SystemInput, APadIsPluggedInUsedAndPulledOut)
{
    Stage stage(InASmallWindow);
    // A window that nobody sees never has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // The joystick has as many axes and buttons as a controller, so the controller constants can
    // serve as its raw indices.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    stage.Step();
    const Ref<Gamepad> pad = Gamepad::Current();
    ASSERT_TRUE(pad);

    // This finds only a joystick that has been opened, so the step in which the engine takes up
    // the new pad must come first.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    // SDL's lowest y is a stick pushed fully up, which the engine reads as +1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    // 1000 of 32767 is about 3 percent, small enough to be read as a stick at rest.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, 1000);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    stage.Step();
    EXPECT_TRUE(pad->Button(PadControl::ButtonSouth).WasPressedThisFrame());
    EXPECT_TRUE(pad->Button(PadControl::RightTrigger).IsPressed());
    EXPECT_THAT(pad->Value(PadControl::LeftStick), IsNear(Vec2(0, 1)));
    EXPECT_EQ(pad->Value(PadControl::RightStick), Vec2(0)) << "drift";
    EXPECT_EQ(pad->Value(PadControl::Dpad), Vec2(-1, 0));

    SDL_JoystickDetachVirtual(index);
    stage.Step(2);
    // The reference does not keep the pad alive, and turns false once the device is gone.
    EXPECT_FALSE(pad);
}

TEST(SystemInput, KeysMouseAndTouchesArriveInScreenPointsUntilFocusIsLost)
{
    Stage stage(InASmallWindow);
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_Q}}});
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_0}}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 10, .y = 0}});
    Push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 42, .x = 0.5F, .y = 0.25F}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .state = 1}});
    stage.Step();
    EXPECT_TRUE(Poll::WasPressed(Key::Q) && Poll::WasPressed(Key::Digit0) && Poll::WasPressed(MouseButton::Right));
    EXPECT_EQ(Mouse::Current()->Position(), Vec2(10.5F, 99.5F));
    // Finger positions are fractions of the window from the top left: 0.5 * 200 = 100 and (1 -
    // 0.25) * 100 = 75.
    EXPECT_EQ(Touchscreen::Current()->Position(), Vec2(100, 75));
    EXPECT_FALSE(Mouse::Current()->Press().IsPressed()) << "the mouse that the system makes of a touch";

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    stage.Step();
    // The left button stands for the finger here, since polling counts the primary touch as that
    // button.
    EXPECT_FALSE(Screen::HasFocus() || Poll::IsHeld(Key::Q) || Poll::IsHeld(MouseButton::Left));
}

TEST(SystemInput, AWindowThatChangesShapeFindsThePointerThatStoodStillWithoutTellingOfUse)
{
    Stage stage(InASmallWindow);
    SDL_Window* window = Window::Get().Handle();
    SDL_WarpMouseInWindow(window, 10, 20);
    stage.Step();
    ASSERT_EQ(Mouse::Current()->Position(), Vec2(10.5F, 79.5F));
    Push({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.5F, .y = 0.5F}});
    stage.Step();

    // As a window manager would, with the pointer where the system alone knows it: on a real display a window that
    // moves or grows under the pointer sends no movement.
    SDL_WarpMouseInWindow(window, 150, 50);
    // Drops the movement that the warp itself reports, so the engine can learn the new place only
    // by asking for it when the window changes.
    SDL_FlushEvent(SDL_MOUSEMOTION);
    SDL_SetWindowSize(window, 400, 300);
    stage.Step();
    // In the new height of 300 the pointer is at 300 - 50 - 0.5 = 249.5. Its delta stays zero,
    // because the pointer was found there and did not travel.
    EXPECT_EQ(Mouse::Current()->Position(), Vec2(150.5F, 249.5F));
    EXPECT_EQ(Mouse::Current()->Delta(), Vec2(0));
    EXPECT_EQ(Pointer::Current(), Touchscreen::Current()) << "the finger is still the pointer in use";

    Screen::SetResolution(Screen::CurrentResolution(), WindowMode::FullScreen);
    stage.Step();
    EXPECT_EQ(Mouse::Current()->Position(), Vec2(150.5F, static_cast<float>(Screen::Height()) - 50.5F));
}

} // namespace
} // namespace test
