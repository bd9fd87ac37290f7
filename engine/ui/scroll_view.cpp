/*
 * Moves a content rectangle behind a viewport. Drag, wheel, fling and a set position each become
 * an offset in the viewport's space, and MoveContent cuts that offset to what the content's ends
 * allow. Drag events leave their movement for OnLateUpdate, which turns it into a speed and lets
 * that speed carry the content on after the release.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/time.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float kFlingDecay = 0.1F;
/// How quickly a fling's speed follows the pointer's, a second.
constexpr float kFlingResponse = 15;
constexpr float kUnitsPerNotch = 60;
/// Smaller moves are rounding, and would keep the content from ever standing still.
constexpr float kLeastMove = 0.01F;

} // namespace

void ScrollView::Describe(Type<ScrollView>& type)
{
    type.Field("content", &ScrollView::_content)
        .Field("viewport", &ScrollView::_viewport)
        .Field("horizontal", &ScrollView::_horizontal)
        .Field("vertical", &ScrollView::_vertical)
        .Operation("ScrollTo", &ScrollView::ScrollTo);
}

// With a view from 0 to 100 and content from -50 to 250, 200 units are hidden and 50 of them lie
// before the view, which gives 0.25. When nothing is hidden, the answer is the resting end: 0 for
// left, 1 for top.
float ScrollView::NormalizedPosition(LayoutAxis axis) const
{
    const Rect& view = Viewport().LocalRect();
    const Rect content = _content->RectIn(Viewport().Owner());
    const float hidden = Along(content.Size() - view.Size(), axis);
    const float atRest = axis == LayoutAxis::Horizontal ? 0 : 1;
    return hidden > 0 ? Along(view.Min() - content.Min(), axis) / hidden : atRest;
}

void ScrollView::SetNormalizedPosition(LayoutAxis axis, float position)
{
    // Sizes may still be waiting for a layout, and both the hidden length and the present position
    // are read from them.
    Layout::RebuildMarked();
    const Vec2 hidden = _content->RectIn(Viewport().Owner()).Size() - Viewport().Size();
    Vec2 offset{};
    // Moving the content forward lowers its position, hence present minus wanted: from 0.25 to
    // 0.75 with 200 units hidden is an offset of -100.
    Along(offset, axis) = (NormalizedPosition(axis) - position) * Along(hidden, axis);
    _velocity = {};
    MoveContent(offset);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const SceneObject& view = Viewport().Owner();
    // Both ends of the movement are put on the viewport's plane with the camera of the press, so
    // the content keeps pace with the pointer on a tilted or scaled canvas too.
    const std::optional<Vec3> from = PointInPlaneOf(view, event.position - event.delta, event.pressRaycast.camera);
    const std::optional<Vec3> to = PointInPlaneOf(view, event.position, event.pressRaycast.camera);
    if (event.button != PointerButton::Left || !from || !to)
        return;
    _isDragging = true;
    _draggedThisFrame = view.InverseTransformPoint(*to) - view.InverseTransformPoint(*from);
    MoveContent(_draggedThisFrame);
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    // Without vertical scrolling, the wheel's vertical turn moves the content sideways: a y of -1
    // becomes an x of 1, and so 60 units to the left.
    const Vec2 notches = _vertical ? event.scroll : Vec2(event.scroll.x - event.scroll.y, 0);
    _velocity = {};
    MoveContent(-notches * kUnitsPerNotch);
}

void ScrollView::OnDisabled()
{
    UiElement::OnDisabled();
    _isDragging = false;
    _velocity = {};
}

void ScrollView::OnLateUpdate()
{
    const float seconds = Time::Delta();
    if (!_content || seconds <= 0)
        return;
    if (_isDragging) {
        // Taking the movement leaves zero behind, so a frame without a drag event counts as
        // standing still, and a pointer that rests before its release loses the fling. At 60
        // frames a second the speed goes a quarter of the way each frame.
        _velocity = Lerp(_velocity, std::exchange(_draggedThisFrame, Vec2(0)) / seconds, seconds * kFlingResponse);
    } else {
        // The power makes the decay independent of the frame rate: two steps of half a second
        // leave the same tenth as one whole second.
        _velocity *= std::pow(kFlingDecay, seconds);
        // This runs at zero speed too, which closes any gap that a resize or another mover of the
        // content has left.
        MoveContent(_velocity * seconds);
    }
}

void ScrollView::MoveContent(Vec2 offset)
{
    const SceneObject& space = Viewport().Owner();
    const Rect& view = Viewport().LocalRect();
    const Rect content = _content->RectIn(space);
    if (content.Size() == Vec2(0))
        return;
    const Vec2 toStart = view.Min() - content.Min();
    const Vec2 toEnd = view.Max() - content.Max();
    // The outer bound wins when the content is smaller than the view. With a view from 0 to 100
    // and content from 0 to 40, toStart is 0 and toEnd is 60: x yields 0, the left edge, and y
    // yields 60, the top edge.
    const Vec2 allowed{_horizontal ? std::min(std::max(offset.x, toEnd.x), toStart.x) : 0,
                       _vertical ? std::max(std::min(offset.y, toStart.y), toEnd.y) : 0};
    if (glm::length(allowed) < kLeastMove)
        return;
    SceneObject& object = _content->Owner();
    // The fourth component of 0 makes the offset a direction, so the viewport's own place is not
    // added to it.
    object.SetPosition(object.Position() + Vec3(space.LocalToWorld() * Vec4(allowed, 0, 0)));
}

} // namespace engine
