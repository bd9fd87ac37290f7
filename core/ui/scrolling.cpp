/*
 * Moves scroll views: a component drifts its content along steadily, and free functions bring a
 * chosen element to the centre. Centring measures the distance in the viewport's local space,
 * turns it into a share of the scrollable length, and sets or tweens the normalized position.
 */
#include "core/ui/scrolling.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"

using namespace engine;

void AutoScroll::Describe(Type<AutoScroll>& type)
{
    type.Field("_scrollSpeed", &AutoScroll::_scrollSpeed);
}

void AutoScroll::OnUpdate()
{
    if (!_scroll) {
        Log::Error("{}: needs a scroll view on its object", Path());
        SetEnabled(false);
        return;
    }
    if (_pointerDown)
        return;
    RectTransform& content = *_scroll->Content();
    content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, _scrollSpeed * Time::Delta()));
}

namespace UIExtensions {

Bounds TransformBoundsTo(Ref<RectTransform> source, const SceneObject& target)
{
    if (!source)
        return {};
    const std::array<Vec3, 4> corners = source->WorldCorners();
    // Starts at a real corner, since a box begun at the origin would take in the origin as well.
    Bounds bounds{.center = target.InverseTransformPoint(corners.front())};
    for (const Vec3& corner : corners)
        bounds.Encapsulate(target.InverseTransformPoint(corner));
    return bounds;
}

float NormalizeScrollDistance(const ScrollView& view, int axis, float distance)
{
    if (axis < 0 || axis >= Vec3::length())
        throw ArgumentOutOfRange("axis", axis);
    const RectTransform& viewport = view.Viewport();
    // The scrollable length is content minus viewport: 1000 in a viewport of 400 leaves 600, so a
    // distance of 150 gives 0.25. Where the two are equal, the result is 0 instead of a division
    // by zero.
    const Vec3 play = TransformBoundsTo(view.Content(), viewport.Owner()).Size() - Vec3(viewport.Size(), 0);
    return play[axis] != 0 ? distance / play[axis] : 0;
}

Tween ScrollToCenter(ScrollView& view, RectTransform& target, LayoutAxis axis, bool animated, float autoScrollSpeed)
{
    const RectTransform& viewport = view.Viewport();
    const Vec2 offCenter = viewport.LocalRect().Center() - Vec2(TransformBoundsTo(target, viewport.Owner()).center);
    const float share = NormalizeScrollDistance(view, static_cast<int>(axis), Along(offCenter, axis));
    // From position 0.5, a share of 0.75 would lead to -0.25. The clamp makes that 0, so a target
    // near an end stops short of the centre.
    const float goal = Clamp01(view.NormalizedPosition(axis) - share);

    // Both functions hold the view by reference, so it has to outlive the tween.
    const auto get = [&view, axis] { return view.NormalizedPosition(axis); };
    const auto set = [&view, axis](float position) { view.SetNormalizedPosition(axis, position); };
    if (animated)
        return Tweens::To(view, get, set, goal, autoScrollSpeed).SetSpeedBased().SetEase(Ease::Linear);
    set(goal);
    return {};
}

void ScrollToCeneter(ScrollView& view, RectTransform& target)
{
    // The speed matters only to the animated way, so 0 does no harm here.
    ScrollToCenter(view, target, LayoutAxis::Vertical, false, 0);
}

} // namespace UIExtensions
