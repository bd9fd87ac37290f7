#pragma once

#include "engine/ui/rect_transform.h"

/// Automatic layout goes one axis at a time, horizontal first: elements say what room they want, children before
/// their parents, and then controllers hand it out, parents before their children. Only enabled components take part.
namespace engine {

/// The room that something wants along one axis. A negative number leaves the matter to others.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out.
    float flexible = -1;
};

/// A component that has a say in the room its rectangle gets.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual LayoutSizes WantedSizes(LayoutAxis axis) const = 0;
    /// Among one object's elements the highest priority decides, and among equals the largest number.
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sets the size of its own rectangle, or the sizes and places of its children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// Those that do run after those that size the rectangle itself.
    virtual bool ArrangesChildren() const { return false; }
};

namespace Layout {

/// What the rectangle's elements want between them: never negative, and preferred is at least the minimum.
LayoutSizes SizesOf(const RectTransform& rect, LayoutAxis axis);

/// Has it laid out before the next picture, with whatever layout it is part of.
void MarkForRebuild(RectTransform& rect);
/// Lays out the rectangle and its descendants within the call.
void RebuildNow(RectTransform& rect);
/// Lays out everything that was marked.
void RebuildMarked();

} // namespace Layout
} // namespace engine
