/*
 * Works out an object's rectangle from its parent's rectangle, its margin, anchors, pivot and size
 * delta, and moves the object to match. The setters end in Place, which positions the object and
 * hands the new rectangle to Resize; a changed one refreshes the children, so changes run down the
 * tree. The object's local position is shared with other code, so moves made elsewhere are read
 * back as changes of the anchored position. FollowTree has to be called for changes of parent or
 * sibling order to be noticed.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/type.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Bounds the points in x and y and drops z, so a rotated rectangle yields the larger upright one
// around it.
Rect RectRound(const std::array<Vec3, 4>& points)
{
    Vec2 min = points.front();
    Vec2 max = min;
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

} // namespace

void RectTransform::Describe(Type<RectTransform>& type)
{
    const auto anchors = [](const RectTransform& self) { return self._anchors; };
    // Setting "anchor" may move the pivot too, which "anchorMin" and "anchorMax" do not.
    type.Property("anchor", anchors, &RectTransform::ApplyPreset)
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Field("margin", &RectTransform::_margin)
        .Operation("SetAnchoredPosition", &RectTransform::SetAnchoredPosition)
        .Operation("SetSizeDelta", &RectTransform::SetSizeDelta);
}

RectTransform& RectTransform::Of(SceneObject& object)
{
    if (const Ref<RectTransform> existing = object.GetComponent<RectTransform>())
        return *existing;
    auto& added = object.AddComponent<RectTransform>();
    // Gives the new rectangle its size and place before the caller reads it, whether or not
    // OnEnabled has run.
    added.Refresh();
    return added;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    const Vec2 min = _rect.Min();
    const Vec2 max = _rect.Max();
    const auto corner = [this](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::WorldRect() const
{
    return RectRound(WorldCorners());
}

Rect RectTransform::RectIn(const SceneObject& space) const
{
    std::array<Vec3, 4> corners = WorldCorners();
    for (Vec3& corner : corners)
        corner = space.InverseTransformPoint(corner);
    return RectRound(corners);
}

Ref<RectTransform> RectTransform::Parent() const
{
    const Ref<SceneObject> parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::AnchoredPosition() const
{
    // If the object was put at (50, 20) and is now at (55, 20), the stored position grows by (5,
    // 0).
    return _anchoredPosition + (Vec2(Owner().LocalPosition()) - _placedAt);
}

void RectTransform::SetAnchors(Anchors anchors)
{
    _anchors = anchors;
    Refresh();
}

void RectTransform::ApplyPreset(Anchors anchors)
{
    // Until SetPivot is called, the pivot follows the preset: "topLeft" puts it at (0, 1) and
    // "stretch" at (0.5, 0.5).
    if (!_hasOwnPivot)
        _pivot = (anchors.min + anchors.max) / 2.0F;
    SetAnchors(anchors);
}

void RectTransform::SetPivot(Vec2 share)
{
    _pivot = share;
    _hasOwnPivot = true;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    Place(position);
}

void RectTransform::SetSizeDelta(Vec2 delta)
{
    _sizeDelta = delta;
    Refresh();
}

void RectTransform::SetSize(LayoutAxis axis, float size)
{
    // The delta is relative to the anchors: a width of 120 between anchors 200 apart is stored as
    // -80. If the parent later changes size, stretched rectangles change with it.
    Along(_sizeDelta, axis) = size - Along(AnchorBox().Size(), axis);
    Refresh();
}

void RectTransform::PlaceFromStartEdge(LayoutAxis axis, float pivotDistance, float size)
{
    const bool isHorizontal = axis == LayoutAxis::Horizontal;
    // Shares count from the bottom left, so the start edge is 0 for the left and 1 for the top.
    Along(_anchors.min, axis) = Along(_anchors.max, axis) = isHorizontal ? 0 : 1;
    Along(_sizeDelta, axis) = size;
    Vec2 position = AnchoredPosition();
    // The anchor box already lies inside the margin, so the margin is taken off again to measure
    // from the parent's edge. A distance of 30 with a left margin of 10 is stored as 20.
    // Vertically the sign turns, because inward is down.
    Along(position, axis) = isHorizontal ? pivotDistance - _margin.left : _margin.top - pivotDistance;
    Place(position);
}

Rect RectTransform::AnchorBox() const
{
    const Ref<RectTransform> parent = Parent();
    // Without a parent rectangle the box is empty and at the origin, so the size delta is the
    // whole size and the anchored position is the local position.
    if (!parent)
        return {};
    const Rect room = _margin.Inside(parent->_rect);
    // In the parent's own space, like the object's local position. A 200 by 100 parent with a
    // centred pivot spans (-100, -50) to (100, 50); without a margin, "stretchTop" gives a flat
    // box from (-100, 50) to (100, 50).
    return Rect::FromCorners(room.Min() + room.Size() * _anchors.min, room.Min() + room.Size() * _anchors.max);
}

void RectTransform::Refresh()
{
    // Placing it where it already is takes in any move made by other code before the box is worked
    // out anew.
    Place(AnchoredPosition());
}

void RectTransform::Place(Vec2 anchoredPosition)
{
    const Rect box = AnchorBox();
    _anchoredPosition = anchoredPosition;
    _placedAt = box.Min() + box.Size() * _pivot + anchoredPosition;
    // Leaves z alone, and does not touch the object if it is already in place.
    if (const Vec3 position = Owner().LocalPosition(); Vec2(position) != _placedAt)
        Owner().SetLocalPosition({_placedAt, position.z});

    // A negative delta larger than the box gives size 0 rather than a negative size.
    const Vec2 size = glm::max(box.Size() + _sizeDelta, Vec2(0));
    // The pivot is the origin: a size of 200 by 100 with the pivot at (0.25, 0) gives x -50, y 0.
    Resize({-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y});
}

void RectTransform::Resize(const Rect& rect)
{
    // The new rectangle is stored before the children refresh, because they read it through
    // AnchorBox. An unchanged one stops here, which keeps refreshes from running down the whole
    // tree.
    if (std::exchange(_rect, rect) == rect)
        return;
    for (const auto& child : Owner().Children())
        child->ForEachComponent<RectTransform>([](RectTransform& childRect) { childRect.Refresh(); });
    Owner().ForEachComponent<UiElement>([](UiElement& element) { element.OnRectChanged(); });
    if (IsActiveAndEnabled())
        Layout::MarkForRebuild(*this);
}

void RectTransform::OnEnabled()
{
    UiSystem::Get().Add(*this);
    Refresh();
    NoteTreeChange();
}

void RectTransform::OnDisabled()
{
    UiSystem::Get().NoteTreeChange();
    // The siblings may have to close the gap, so the parent is rebuilt rather than this rectangle.
    if (const Ref<RectTransform> parent = Parent())
        Layout::MarkForRebuild(*parent);
}

void RectTransform::FollowTree()
{
    const Ref<SceneObject> parent = Owner().Parent();
    if (parent != _knownParent) {
        // The former parent's layout has lost a child and would not hear of it otherwise.
        if (const Ref<RectTransform> former = _knownParent ? _knownParent->GetComponent<RectTransform>() : nullptr)
            Layout::MarkForRebuild(*former);
        // The object stays where the change of parent left it.
        const Rect box = AnchorBox();
        // Place solved backwards for the anchored position. AnchoredPosition would not do, since
        // it measures from a place in the former parent. With a box from 0 to 100 and pivot 0.5,
        // an object at 70 gets 20.
        Place(Vec2(Owner().LocalPosition()) - box.Min() - box.Size() * _pivot);
        NoteTreeChange();
    } else if (parent) {
        const auto siblings = parent->Children();
        // Looking at the remembered index saves a search among the siblings. The index can lie
        // past the end once siblings have gone.
        if (_knownSiblingIndex >= siblings.size() || siblings[_knownSiblingIndex].get() != &Owner())
            NoteTreeChange();
    }
}

void RectTransform::NoteTreeChange()
{
    // Remembered first, so that the next FollowTree does not report the same change again.
    _knownParent = Owner().Parent();
    _knownSiblingIndex = Owner().SiblingIndex();
    UiSystem::Get().NoteTreeChange();
    Layout::MarkForRebuild(*this);
}

void DrivenSizes::Add(RectTransform& rect, LayoutAxis axis)
{
    _claims.emplace_back(rect, axis);
    // A count, not a flag: two controllers may claim the same axis, and it stays driven until both
    // have let go.
    ++rect._driverCounts.at(static_cast<size_t>(axis));
}

void DrivenSizes::Clear()
{
    for (const auto& [rect, axis] : _claims)
        if (rect)
            --rect->_driverCounts.at(static_cast<size_t>(axis));
    // Without this, a second Clear would lower the counts again.
    _claims.clear();
}

} // namespace engine
