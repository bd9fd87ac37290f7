#pragma once

#include "tests/playthrough/hand.h"

namespace test {

/// Holds the pointer on the first of the spots where that steers the avatar; while there is none, as far along the way
/// to the first as it can. Lets go when `isThere` holds, when the avatar comes no farther, or when play is interrupted.
void Walk(Hand& hand, const std::vector<Vec3>& spots, const std::function<bool()>& isThere);

/// Walks into the trigger and presses the button that it offers. Gives the reason when it cannot.
[[nodiscard]] testing::AssertionResult UseTrigger(Hand& hand, const Component& trigger);

/// Walks toward the object until the camera shows the whole of its tap area, or the floor ends.
void BringIntoView(Hand& hand, const SceneObject& object);

} // namespace test
