#pragma once

#include "engine/base/random.h"
#include "tests/support/feed.h"

namespace test {

/// Uses every device at random, all at once and in any order, and meddles with the window.
class Monkey {
public:
    explicit Monkey(engine::RandomGenerator& dice) : _dice(dice) {}

    /// Queues the events of one frame.
    void Act();
    /// Queues the release of everything, and gives the window back as it was.
    static void LetGo();

private:
    bool OneIn(int times) { return _dice.Range(0, times) == 0; }
    Vec2 AnyPoint();

    void UseMouse();
    void UseFingers();
    void UsePad();
    void UseKeys();
    void UseWindow();

    engine::RandomGenerator& _dice;
};

} // namespace test
