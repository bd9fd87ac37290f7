/*
 * Finds out where on the screen a click would really reach an object, and taps there. Candidate
 * points come from a grid over the object's screen area and are kept only if the UI raycast,
 * followed up through the parents to the first click handler, ends at that very object. Tapping
 * repeats this search after each hand movement, because the scene may change while the hand is on
 * its way.
 */
#include "tests/playthrough/aiming.h"

#include "engine/physics/collider_base.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"
#include "tests/support/interface.h"

namespace test {
namespace {

constexpr float kEdgePixels = 4;
constexpr int kMostAims = 20;

} // namespace

bool IsOnScreen(Vec2 point)
{
    return Rect::FromCorners(Vec2(kEdgePixels), Vec2(Screen::Size()) - kEdgePixels).Contains(point);
}

Ref<SceneObject> ClickTakerAt(Vec2 point)
{
    Ref<SceneObject> object = UiSystem::Get().Raycast(point).object;
    // The ray may meet a child without a handler of its own; the nearest ancestor with one takes
    // the click.
    while (object && !object->GetComponent<IPointerClickHandler>())
        object = object->Parent();
    return object;
}

Rect ScreenAreaOf(const SceneObject& object)
{
    const Ref<ColliderBase> collider = object.GetComponentInChildren<ColliderBase>();
    if (!collider)
        return Rect::FromCorners(ScreenPointOf(object), ScreenPointOf(object));
    return Rect::FromCorners(ScreenPointOf(collider->WorldBounds().Min()),
                             ScreenPointOf(collider->WorldBounds().Max()));
}

std::vector<Vec2> TapPointsOf(const SceneObject& object, int count)
{
    const Rect area = ScreenAreaOf(object);
    std::vector<Vec2> points;
    for (int cell = 0; cell < count * count; ++cell) {
        // The + 0.5 aims at the middle of a cell. With a count of 9, cell 40 is column 4, row 4,
        // and 4.5 / 9 puts it at the centre of the area; cell 0 lies 1/18 in from the corner.
        const Vec2 point = area.Min() + area.Size() * (Vec2(cell % count, cell / count) + 0.5F) / float(count);
        if (IsOnScreen(point) && ClickTakerAt(point).Get() == &object)
            points.push_back(point);
    }
    std::stable_sort(points.begin(), points.end(), [&area](Vec2 a, Vec2 b) {
        return glm::distance(a, area.Center()) < glm::distance(b, area.Center());
    });
    return points;
}

std::string WhatCovers(const SceneObject& object)
{
    const Vec2 middle = ScreenAreaOf(object).Center();
    if (!IsOnScreen(middle))
        return fmt::format("it is off the screen, at ({:.0f}, {:.0f})", middle.x, middle.y);
    const Ref<SceneObject> front = UiSystem::Get().Raycast(middle).object;
    return front ? "a tap on its middle goes to " + front->Path() : "no ray meets it";
}

bool TapOn(Hand& hand, const SceneObject& object)
{
    // The object may be destroyed while the hand moves. The reference cannot tell, so this is
    // checked before each use of it.
    const Ref<const SceneObject> target = object;
    for (int aim = 0; aim < kMostAims && target; ++aim) {
        const std::vector<Vec2> points = TapPointsOf(object);
        if (points.empty())
            return false;
        hand.MoveTo(points.front());
        // Asked again after the move: if something else has come to that point meanwhile, nothing
        // is pressed and a new point is sought.
        if (target && ClickTakerAt(points.front()).Get() == &object) {
            hand.Press();
            hand.Release();
            return true;
        }
    }
    return false;
}

} // namespace test
