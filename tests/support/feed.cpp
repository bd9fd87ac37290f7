/*
 * Turns a player's actions into raw events on Input's queue, while size and focus are told to
 * Screen. The single actions return without running a frame. Click, Tap and Press queue a press
 * together with its release and then run two frames on the stage, so that a test can check the
 * effect at once.
 */
#include "tests/support/feed.h"

#include "engine/window/screen.h"

namespace test::Feed {
namespace {

void MovePad(int pad, PadControl control, Vec2 value)
{
    // A plug event goes ahead of every move, even for a pad that is already in, so callers need
    // not plug it.
    PlugPad(pad);
    Input::Queue(Raw::PadMove{pad, control, value});
}

} // namespace

void MouseMove(Vec2 point)
{
    Input::Queue(Raw::MouseMove{point});
}

void MouseDown(MouseButton button)
{
    Input::Queue(Raw::MousePress{button, true});
}

void MouseUp(MouseButton button)
{
    Input::Queue(Raw::MousePress{button, false});
}

void Wheel(float notches)
{
    Input::Queue(Raw::MouseWheel{{0, notches}});
}

void TouchDown(Vec2 point, int finger)
{
    Input::Queue(Raw::Touch{finger, Raw::TouchPhase::Began, point});
}

void TouchMove(Vec2 point, int finger)
{
    Input::Queue(Raw::Touch{finger, Raw::TouchPhase::Moved, point});
}

void TouchUp(Vec2 point, int finger)
{
    Input::Queue(Raw::Touch{finger, Raw::TouchPhase::Ended, point});
}

void KeyDown(Key key)
{
    Input::Queue(Raw::KeyPress{key, true});
}

void KeyUp(Key key)
{
    Input::Queue(Raw::KeyPress{key, false});
}

void Type(std::string text)
{
    Input::Queue(Raw::Text{std::move(text)});
}

void PlugPad(int pad)
{
    Input::Queue(Raw::PadPlug{pad, true});
}

void UnplugPad(int pad)
{
    Input::Queue(Raw::PadPlug{pad, false});
}

void PadDown(PadControl button, int pad)
{
    // A button travels as a move, just as a stick does, with ButtonValue making the vector.
    MovePad(pad, button, ButtonValue(true));
}

void PadUp(PadControl button, int pad)
{
    MovePad(pad, button, ButtonValue(false));
}

void PadStick(Vec2 tilt, PadControl stick, int pad)
{
    MovePad(pad, stick, tilt);
}

void Resize(Vec2Int pixels)
{
    Screen::Get().NoteSize(pixels);
}

void Focus(bool hasFocus)
{
    Screen::Get().NoteFocus(hasFocus);
    // Only a loss is an input event as well; gaining focus queues nothing.
    if (!hasFocus)
        Input::Queue(Raw::FocusLoss{});
}

void Click(Stage& stage, Vec2 point, MouseButton button)
{
    MouseMove(point);
    // A frame runs between the move and the press, so that the pointer is in place before the
    // button goes down.
    stage.Step();
    MouseDown(button);
    MouseUp(button);
    stage.Step(2);
}

void Tap(Stage& stage, Vec2 point)
{
    // A touch carries its own point, so no move has to come first.
    TouchDown(point);
    TouchUp(point);
    stage.Step(2);
}

void Press(Stage& stage, Key key)
{
    KeyDown(key);
    KeyUp(key);
    stage.Step(2);
}

void Press(Stage& stage, PadControl button)
{
    PadDown(button);
    PadUp(button);
    stage.Step(2);
}

} // namespace test::Feed
