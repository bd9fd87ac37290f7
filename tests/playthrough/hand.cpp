#include "tests/playthrough/hand.h"

#include "engine/render/camera.h"
#include "tests/support/feed.h"

namespace test {

void Hand::Tap(Vec2 point)
{
    MoveTo(point);
    Press();
    Release();
}

void MouseHand::MoveTo(Vec2 point)
{
    Feed::MouseMove(point);
    Step();
}

void MouseHand::Press()
{
    Feed::MouseDown();
    Step();
}

void MouseHand::Release()
{
    Feed::MouseUp();
    Step();
}

void TouchHand::MoveTo(Vec2 point)
{
    _point = point;
    if (_isPressed)
        Feed::TouchMove(point);
    Step();
}

void TouchHand::Press()
{
    _isPressed = true;
    Feed::TouchDown(_point);
    Step();
}

void TouchHand::Release()
{
    _isPressed = false;
    Feed::TouchUp(_point);
    Step();
}

Vec2 ScreenPointOf(Vec3 world)
{
    return Camera::Main()->WorldToScreenPoint(world);
}

} // namespace test
