/*
 * Turns screen points into fed input, running at least one frame after each change so that the
 * game sees it before the next one comes. A tap is a move, a press and a release in that order,
 * for every kind of hand. Mouse and finger are at the point at once, while the gamepad steers its
 * cursor there over as many frames as it needs.
 */
#include "tests/playthrough/hand.h"

#include "engine/render/camera.h"
#include "engine/window/screen.h"
#include "game/input/bl_virtual_mouse_input.h"
#include "tests/support/feed.h"

namespace test {
namespace {

// In pixels: how near the gamepad's cursor must come, and from where on the thumb eases off.
constexpr float kNearEnough = 1.5F;
constexpr float kBrakingDistance = 30;
/// Just outside the stick's dead zone.
constexpr float kSlightestTilt = 0.2F;

} // namespace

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
    // Kept even while the finger is lifted, since the next press goes down at this point.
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

void PadHand::MoveTo(Vec2 point)
{
    const Ref<Mouse> cursor = World::Get().FindComponent<BLVirtualMouseInput>()->virtualMouse();
    const Vec2 goal = glm::clamp(point, Vec2(0), Vec2(Screen::Size()));
    const bool hasArrived = GetStage().StepUntil([&] {
        const Vec2 way = goal - cursor->Position();
        const float distance = glm::length(way);
        // At 15 pixels the tilt is halfway between 0.2 and 1, so 0.6. The division is defined, as
        // the distance is above 1.5 here.
        if (distance > kNearEnough)
            Feed::PadStick(way / distance * Lerp(kSlightestTilt, 1.0F, distance / kBrakingDistance));
        return distance <= kNearEnough;
    });
    // The stick is centred before the check, so it is let go even when the throw follows.
    Feed::PadStick({0, 0});
    Step();
    if (!hasArrived)
        throw std::runtime_error(fmt::format("the gamepad's cursor does not reach ({}, {})", goal.x, goal.y));
}

void PadHand::Press()
{
    Feed::PadDown(PadControl::ButtonSouth);
    Step();
}

void PadHand::Release()
{
    Feed::PadUp(PadControl::ButtonSouth);
    Step();
}

void PadHand::PressOverheadButton(Vec2 /*point*/)
{
    Feed::Press(GetStage(), PadControl::RightShoulder);
}

Vec2 ScreenPointOf(Vec3 world)
{
    return Camera::Main()->WorldToScreenPoint(world);
}

} // namespace test
