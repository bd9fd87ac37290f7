#pragma once

#include "game/world/level/painting.h"
#include "game/world/triggers/screen_transition_trigger.h"
#include "tests/support/stage.h"

namespace test {

/// Where the avatar stands.
Vec3 Feet();
/// Empty outside every painting.
Ref<Painting> PaintingOf(const Component& component);

/// Whether an agent gets all the way, as the obstacles stand now.
bool CanWalk(Vec3 from, Vec3 to);

/// Whether the point is in the collider of the trigger's object.
bool Holds(const Component& trigger, Vec3 point);
/// The active components that offer an overhead button.
std::vector<Ref<Component>> ButtonTriggers();
/// Points of floor in the trigger that can be walked to, from its middle outward. Those that lie in another button
/// trigger too are left out, unless all do.
std::vector<Vec3> SpotsIn(const Component& trigger, Vec3 from);
bool CanEnter(const Component& trigger, Vec3 from);

/// A stretch of floor that the avatar can get to.
struct Place {
    Ref<Painting> painting;
    /// Where it arrives.
    Vec3 feet{};
    /// The passage that the way there starts with; empty where it stands already.
    Ref<Vesk2::ScreenTransitionTrigger> firstPassage;
};

/// All that open passages lead to from where the avatar stands, by the number of passages on the way.
std::vector<Place> ReachablePlaces();

} // namespace test
