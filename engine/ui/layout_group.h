#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// The base of components that arrange their children's rectangles.
class LayoutGroup : public UiElement, public ILayoutElement, public ILayoutController {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// Gathers the layout children. An override calls this first.
    void CalculateLayoutInputHorizontal() override;
    LayoutSizes WantedSizes(LayoutAxis axis) const override { return _wanted.at(static_cast<size_t>(axis)); }
    bool ArrangesChildren() const final { return true; }

    const Insets& Padding() const { return _padding; }

protected:
    /// The active children with a rectangle, but for those that ask to be left alone.
    const std::vector<Ref<RectTransform>>& LayoutChildren() const { return _children; }
    void SetWantedSizes(LayoutAxis axis, LayoutSizes sizes) { _wanted.at(static_cast<size_t>(axis)) = sizes; }

    /// `position` is that of the child's left or top edge, from this rectangle's, when the child has that scale.
    static void SetChildAlongAxis(RectTransform& child, LayoutAxis axis, float position, float size, float scale = 1);

private:
    Insets _padding;
    std::vector<Ref<RectTransform>> _children;
    std::array<LayoutSizes, 2> _wanted;
};

/// Lines its children up along one axis.
class LineLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LineLayoutGroup>& type);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { Measure(LayoutAxis::Vertical); }
    void SetLayoutHorizontal() override { Arrange(LayoutAxis::Horizontal); }
    void SetLayoutVertical() override { Arrange(LayoutAxis::Vertical); }

protected:
    explicit LineLayoutGroup(LayoutAxis lineAxis) : _lineAxis(lineAxis) {}

private:
    void OnLateUpdate() override;

    LayoutSizes ChildSizes(const RectTransform& child, LayoutAxis axis) const;
    float ChildScale(const RectTransform& child, LayoutAxis axis) const;
    bool Controls(LayoutAxis axis) const { return axis == LayoutAxis::Horizontal ? _controlWidth : _controlHeight; }
    float LeadingShare(LayoutAxis axis) const;

    void Measure(LayoutAxis axis);
    void Arrange(LayoutAxis axis);
    void ArrangeAlongLine(float start);
    void ArrangeAcrossLine(LayoutAxis axis, float start);
    void PlaceInCell(RectTransform& child, LayoutAxis axis, float cellStart, float cellSize) const;

    const LayoutAxis _lineAxis;
    float _spacing = 0;
    Alignment _alignment;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
    bool _useChildScale = false;
    /// Those of the layout children when they were last measured.
    std::vector<Vec3> _childScales;
};

/// A row, from left to right.
class HorizontalLayoutGroup : public LineLayoutGroup {
public:
    HorizontalLayoutGroup() : LineLayoutGroup(LayoutAxis::Horizontal) {}
};

/// A column, from top to bottom.
class VerticalLayoutGroup : public LineLayoutGroup {
public:
    VerticalLayoutGroup() : LineLayoutGroup(LayoutAxis::Vertical) {}
};

} // namespace engine
