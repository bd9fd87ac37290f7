#pragma once

#include "tests/support/stage.h"

namespace test {

/// The player's hand on one kind of pointing device, so that a script plays the same with any of them.
/// Points are screen points. Each move, press and release runs the frames that it takes for the game to see it.
class Hand {
public:
    explicit Hand(Stage& stage) : _stage(stage) {}
    virtual ~Hand() = default;

    /// In a straight line. While pressed, that is a drag.
    virtual void MoveTo(Vec2 point) = 0;
    virtual void Press() = 0;
    virtual void Release() = 0;

    void Tap(Vec2 point);
    /// Presses the button that shows at that point, over the avatar's head.
    virtual void PressOverheadButton(Vec2 point) { Tap(point); }

    void Step(int frames = 1) { _stage.Step(frames); }
    Stage& GetStage() const { return _stage; }

private:
    Stage& _stage;
};

/// The mouse and its left button.
class MouseHand : public Hand {
public:
    using Hand::Hand;

    void MoveTo(Vec2 point) override;
    void Press() override;
    void Release() override;
};

/// One finger, of which the game knows nothing while it is lifted.
class TouchHand : public Hand {
public:
    using Hand::Hand;

    void MoveTo(Vec2 point) override;
    void Press() override;
    void Release() override;

private:
    Vec2 _point{};
    bool _isPressed = false;
};

/// A gamepad. Its stick steers the virtual cursor, which takes time, and its south button presses.
class PadHand : public Hand {
public:
    using Hand::Hand;

    /// Stops at the screen's edge. Throws when the cursor does not get there.
    void MoveTo(Vec2 point) override;
    void Press() override;
    void Release() override;
    /// By a shoulder button.
    void PressOverheadButton(Vec2 point) override;
};

/// Where the main camera shows a point of the world.
Vec2 ScreenPointOf(Vec3 world);

} // namespace test
