/*
 * Feeds random input for one frame at a time. Act draws for each device separately, so several may
 * act in the same frame, or none. Presses and releases are not paired, so buttons stay held over
 * many frames or are released without a press. LetGo ends this state, and should follow the last
 * Act before anything else uses the input.
 */
#include "tests/reliability/monkey.h"

#include "engine/base/enum_values.h"
#include "engine/window/screen.h"
#include "tests/reliability/trial.h"

namespace test {
namespace {

constexpr int kFingers = 3;
constexpr int kPads = 2;
constexpr Vec2Int kUsualSize{1280, 720};
// The usual size stands here three times to be picked more often than the others, among them
// windows of hardly any pixels.
constexpr std::array<Vec2Int, 8> kSizes{
    {kUsualSize, kUsualSize, kUsualSize, {800, 600}, {1680, 720}, {450, 800}, {1, 1}, {2000, 3}}};

} // namespace

void Monkey::Act()
{
    if (OneIn(5))
        UseMouse();
    if (OneIn(12))
        UseFingers();
    if (OneIn(12))
        UsePad();
    if (OneIn(20))
        UseKeys();
    if (OneIn(150))
        UseWindow();
}

void Monkey::LetGo()
{
    // Done apart from the focus, which does not cover the pads.
    for (int pad = 0; pad < kPads; ++pad)
        Feed::UnplugPad(pad);
    // Losing the focus releases every key, button and finger.
    Feed::Focus(false);
    // UseWindow may have left the window without focus or at another size, so both are set back.
    Feed::Focus(true);
    Feed::Resize(kUsualSize);
}

/// Now and then outside the window, as in a drag.
Vec2 Monkey::AnyPoint()
{
    // In a window of 1280x720, x runs from -64 to 1344 and y from -36 to 756.
    return Vec2(Screen::Size()) * Vec2{_dice.Range(-0.05F, 1.05F), _dice.Range(-0.05F, 1.05F)};
}

void Monkey::UseMouse()
{
    const MouseButton button = OneIn(6) ? Trial::PickFrom(EnumValues<MouseButton>(), _dice) : MouseButton::Left;
    if (OneIn(3))
        Feed::MouseMove(AnyPoint());
    if (OneIn(2))
        Feed::MouseDown(button);
    if (OneIn(2))
        Feed::MouseUp(button);
    if (OneIn(20))
        Feed::Wheel(_dice.Range(-5.0F, 5.0F));
}

void Monkey::UseFingers()
{
    const int finger = OneIn(3) ? _dice.Range(0, kFingers) : 0;
    const Vec2 point = AnyPoint();
    if (OneIn(3))
        Feed::TouchDown(point, finger);
    if (OneIn(3))
        Feed::TouchMove(point, finger);
    // Released more often than pressed, so that fingers seldom stay down for long.
    if (!OneIn(3))
        Feed::TouchUp(point, finger);
}

void Monkey::UsePad()
{
    const int pad = _dice.Range(0, kPads);
    // Relies on the order of the enumeration: everything from LeftStick on is moved as a stick.
    // The two axes are drawn apart, so a stick can lie beyond the unit circle, as at {1, 1}.
    const PadControl control = Trial::PickFrom(EnumValues<PadControl>(), _dice);
    if (OneIn(15))
        Feed::UnplugPad(pad);
    else if (control >= PadControl::LeftStick)
        Feed::PadStick({_dice.Range(-1.0F, 1.0F), _dice.Range(-1.0F, 1.0F)}, control, pad);
    else if (OneIn(2))
        Feed::PadDown(control, pad);
    else
        Feed::PadUp(control, pad);
}

void Monkey::UseKeys()
{
    // All but the two Alt keys, without which the developer's keys stay off.
    const auto key = static_cast<Key>(_dice.Range(0, static_cast<int>(Key::LeftAlt)));
    Feed::KeyDown(key);
    // One key in four stays down, for later events to meet.
    if (!OneIn(4))
        Feed::KeyUp(key);
    // The text need not match the key. The last choice is a byte that never occurs in valid UTF-8.
    if (OneIn(4))
        Feed::Type(Trial::PickFrom(std::array{"a", "@", ".", "<b>", "é", "ع", "\xff"}, _dice));
}

void Monkey::UseWindow()
{
    if (OneIn(2))
        Feed::Resize(Trial::PickFrom(kSizes, _dice));
    else
        Feed::Focus(!OneIn(4));
}

} // namespace test
