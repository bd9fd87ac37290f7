/*
 * Walks the avatar as a player would, by holding the pointer on a point of the screen that steers
 * it. Walk is the loop under everything here: it aims, lets a few short frames pass, and aims
 * again, since the avatar and the camera have moved meanwhile. UseTrigger builds on it to get into
 * a trigger and press the overhead button, and BringIntoView to approach an object until it shows.
 * Walks give no result, so callers look at the state afterwards to learn whether they arrived.
 */
#include "tests/playthrough/walking.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider_base.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/flow/game_manager.h"
#include "game/quests/quest_giver.h"
#include "game/world/avatar/move_nav_mesh_agent_on_click.h"
#include "tests/playthrough/aiming.h"
#include "tests/playthrough/floors.h"
#include "tests/playthrough/waiting.h"
#include "tests/support/interface.h"

namespace test {
namespace {

/// Short enough that the avatar leaps no trigger.
constexpr float kWalkingFrame = 0.05F;
// With frames of 0.05 s, five make an aim last 0.25 s of game time, and 400 aims end a walk after
// 100 s at the latest.
constexpr int kFramesPerAim = 5;
constexpr int kMostAims = 400;
constexpr float kWaySpacing = 0.25F;
constexpr float kStandstill = 0.001F;

// A point steers when the interface has nothing there, or only something that navigation ignores
// or a quest giver that is busy with its quest. Anything else would take the press for itself.
bool Steers(Vec2 point)
{
    const Ref<SceneObject> hit = UiSystem::Get().Raycast(point).object;
    const Ref<QuestGiver> giver = hit ? hit->GetComponentInParent<QuestGiver>() : nullptr;
    return IsOnScreen(point) &&
           (!hit || hit->GetComponentInParent<IgnoreForNavigation>() || (giver && giver->IsDoingQuest()));
}

/// Points along the way, from its end back to the avatar.
std::vector<Vec3> WayBackFrom(Vec3 goal)
{
    // Each leg is cut into equal steps no longer than the spacing: 0.6 gives ceil(2.4) = 3 steps
    // of 0.2. A corner that equals the point before it gives a count of 0, so the loop is skipped
    // and nothing is divided by zero.
    std::vector<Vec3> points{Feet()};
    for (const Vec3 corner : NavMesh::CalculatePath(Feet(), goal)) {
        const Vec3 start = points.back();
        const float count = std::ceil(glm::distance(start, corner) / kWaySpacing);
        for (int i = 1; i <= static_cast<int>(count); ++i)
            points.push_back(Lerp(start, corner, static_cast<float>(i) / count));
    }
    return {points.rbegin(), points.rend()};
}

// The order of the points is the order of preference. For a way that runs back from its end, the
// result is the farthest point that steers.
std::optional<Vec2> FirstThatSteers(const std::vector<Vec3>& points)
{
    for (const Vec3 point : points)
        if (Steers(ScreenPointOf(point)))
            return ScreenPointOf(point);
    return std::nullopt;
}

Ref<Button> OverheadButton()
{
    return Vesk2::GameManager::instance()->OverheadUI()->GetComponentInChildren<Button>();
}

/// Only the trigger that was entered last shows its button, so one that has lost it must be entered anew.
void StepOutOf(Hand& hand, const Component& trigger)
{
    const Bounds bounds = trigger.GetComponent<ColliderBase>()->WorldBounds();
    std::vector<Vec3> spots;
    for (const Vec3 side : {kRight, -kRight, kUp, -kUp}) {
        // One unit beyond each side's face: with extents of 2 along kRight, that is 3 from the
        // center. Where the floor ends early the way may still end inside the trigger, and such an
        // end is dropped.
        const std::vector<Vec3> way = NavMesh::CalculatePath(Feet(), bounds.center + side * (bounds.extents + 1.0F));
        if (!way.empty() && !Holds(trigger, way.back()))
            spots.push_back(way.back());
    }
    if (!spots.empty())
        Walk(hand, spots, [] { return false; });
}

void WalkInto(Hand& hand, const Component& trigger)
{
    const std::vector<Vec3> spots = SpotsIn(trigger, Feet());
    // Being near is not enough, as the button may show later. If it never does, the walk ends once
    // the avatar stands still.
    if (!spots.empty())
        Walk(hand, spots, [&spots] { return glm::distance(Feet(), spots.front()) < kWaySpacing && OverheadButton(); });
}

} // namespace

// The spots must not be empty, since the first is the goal when none of them steers.
void Walk(Hand& hand, const std::vector<Vec3>& spots, const std::function<bool()>& isThere)
{
    const auto goesOn = [&isThere] { return IsPlayersTurn() && !isThere(); };
    bool isPressed = false;
    int aimsInVain = 0;
    for (int aim = 0; aim < kMostAims && aimsInVain < 2 && goesOn(); ++aim) {
        const Vec3 before = Feet();
        std::optional<Vec2> point = FirstThatSteers(spots);
        if (!point)
            point = FirstThatSteers(WayBackFrom(spots.front()));
        if (point) {
            hand.MoveTo(*point);
            // Pressed only once, after the first move, so that the press lands on a point that
            // steers. Later aims drag the held pointer.
            if (!std::exchange(isPressed, true))
                hand.Press();
        }
        for (int frame = 0; frame < kFramesPerAim && goesOn(); ++frame)
            hand.GetStage().Step(1, kWalkingFrame);
        // One aim without progress may be chance, two in a row end the walk. Any movement sets the
        // count back to 0.
        aimsInVain = IsPlayersTurn() && glm::distance(before, Feet()) < kStandstill ? aimsInVain + 1 : 0;
    }
    if (isPressed)
        hand.Release();
}

testing::AssertionResult UseTrigger(Hand& hand, const Component& trigger)
{
    WalkInto(hand, trigger);
    if (IsPlayersTurn() && Holds(trigger, Feet()) && !OverheadButton()) {
        StepOutOf(hand, trigger);
        WalkInto(hand, trigger);
    }
    // A cutscene on the way may have changed what is to be done.
    if (!IsPlayersTurn())
        return testing::AssertionFailure() << "the walk to it was interrupted";
    if (!Holds(trigger, Feet()))
        return testing::AssertionFailure() << "the avatar does not get into it: " << WhatCovers(trigger.Owner());
    // The button is found by its place on the screen, which shifts until the camera rests.
    WaitForCamera(hand.GetStage());
    const Ref<Button> button = OverheadButton();
    if (!button)
        return testing::AssertionFailure() << "it offers no button";
    if (TapPointsOf(button->Owner(), 1).empty())
        return testing::AssertionFailure() << "its button cannot be pressed: " << WhatCovers(button->Owner());
    hand.PressOverheadButton(ScreenPointOf(button->Owner()));
    return testing::AssertionSuccess();
}

void BringIntoView(Hand& hand, const SceneObject& object)
{
    // The object may vanish during the walk, so the condition asks the reference before it looks
    // at the area.
    const Ref<const SceneObject> target = object;
    const auto isInView = [&target] {
        const Rect area = ScreenAreaOf(*target);
        return IsOnScreen(area.Min()) && IsOnScreen(area.Max()) && !TapPointsOf(*target, 3).empty();
    };
    const std::vector<Vec3> way = NavMesh::CalculatePath(Feet(), object.Position());
    if (!way.empty())
        Walk(hand, {way.back()}, [&] { return !target || isInView(); });
    WaitForCamera(hand.GetStage());
}

} // namespace test
