/*
 * Arranges the children of a rectangle in a row or a column. The horizontal measure has to come
 * first, since it gathers the children and notes their scales for the later steps. Measure
 * combines their sizes into what the group itself wants, and Arrange shares out the room that the
 * group was given. A child gets a cell along either axis, and PlaceInCell sizes and aligns it
 * there.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/type.h"
#include "engine/ui/layout_element.h"

namespace engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type)
{
    type.Field("padding", &LayoutGroup::_padding);
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    _children.clear();
    GetRectTransform().ForEachChild([this](RectTransform& child) {
        const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
        // A disabled element has no say, so its child stays in the layout.
        if (!element || !element->IsEnabled() || !element->IgnoresLayout())
            _children.emplace_back(child);
    });
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, LayoutAxis axis, float position, float size, float scale)
{
    // Pivots count from the bottom and this axis from the top, so a pivot of 0.25 has 0.75 of the
    // height before it.
    const float pivotShare = axis == LayoutAxis::Horizontal ? child.Pivot().x : 1 - child.Pivot().y;
    // At position 10, with size 100, scale 0.5 and a pivot share of 0.5, the pivot lands at 10 +
    // 25 = 35.
    child.PlaceFromStartEdge(axis, position + size * scale * pivotShare, size);
}

void LineLayoutGroup::Describe(Type<LineLayoutGroup>& type)
{
    type.Base<LayoutGroup>()
        .Field("spacing", &LineLayoutGroup::_spacing)
        .Field("alignment", &LineLayoutGroup::_alignment)
        .Field("controlWidth", &LineLayoutGroup::_controlWidth)
        .Field("controlHeight", &LineLayoutGroup::_controlHeight)
        .Field("expandWidth", &LineLayoutGroup::_expandWidth)
        .Field("expandHeight", &LineLayoutGroup::_expandHeight)
        .Field("useChildScale", &LineLayoutGroup::_useChildScale);
}

void LineLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    _childScales.clear();
    for (const Ref<RectTransform>& child : LayoutChildren())
        _childScales.push_back(child->Owner().LocalScale());
    Measure(LayoutAxis::Horizontal);
}

void LineLayoutGroup::OnLateUpdate()
{
    // The two lists match index by index, because both are filled in the horizontal measure.
    for (size_t i = 0; _useChildScale && i < _childScales.size(); ++i)
        if (const Ref<RectTransform>& child = LayoutChildren()[i];
            child && child->Owner().LocalScale() != _childScales[i])
            SetLayoutDirty();
}

LayoutSizes LineLayoutGroup::ChildSizes(const RectTransform& child, LayoutAxis axis) const
{
    const float size = Along(child.Size(), axis);
    LayoutSizes sizes = Controls(axis) ? Layout::SizesOf(child, axis) : LayoutSizes{size, size, 0};
    // An expanding child whose size is not controlled gets its share of the spare room as a larger
    // cell, but keeps its own size in it.
    if (axis == LayoutAxis::Horizontal ? _expandWidth : _expandHeight)
        sizes.flexible = std::max(sizes.flexible, 1.0F);
    const float scale = ChildScale(child, axis);
    return {sizes.min * scale, sizes.preferred * scale, sizes.flexible * scale};
}

float LineLayoutGroup::ChildScale(const RectTransform& child, LayoutAxis axis) const
{
    return _useChildScale ? std::abs(Along(Vec2(child.Owner().LocalScale()), axis)) : 1;
}

/// The share of any spare room that comes before the content, counting from the left or the top.
float LineLayoutGroup::LeadingShare(LayoutAxis axis) const
{
    return axis == LayoutAxis::Horizontal ? _alignment.share.x : 1 - _alignment.share.y;
}

void LineLayoutGroup::Measure(LayoutAxis axis)
{
    // Three children of 50 want 150 along the line but 50 across it.
    const auto join = [isLine = axis == _lineAxis](float a, float b) { return isLine ? a + b : std::max(a, b); };
    LayoutSizes total{0, 0, 0};
    for (const Ref<RectTransform>& child : LayoutChildren()) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        total = {join(total.min, sizes.min), join(total.preferred, sizes.preferred),
                 join(total.flexible, sizes.flexible)};
    }
    float gaps = Along(Padding().Total(), axis);
    // Three children with a spacing of 10 have two gaps, which add 20. Without the check for none,
    // the unsigned count less one would wrap round to a huge number.
    if (axis == _lineAxis && !LayoutChildren().empty())
        gaps += _spacing * static_cast<float>(LayoutChildren().size() - 1);
    SetWantedSizes(axis, {total.min + gaps, total.preferred + gaps, total.flexible});
}

void LineLayoutGroup::Arrange(LayoutAxis axis)
{
    const float start = axis == LayoutAxis::Horizontal ? Padding().left : Padding().top;
    if (axis == _lineAxis)
        ArrangeAlongLine(start);
    else
        ArrangeAcrossLine(axis, start);
}

void LineLayoutGroup::ArrangeAlongLine(float start)
{
    const LayoutSizes total = WantedSizes(_lineAxis);
    const float room = Along(GetRectTransform().Size(), _lineAxis);
    const float spare = std::max(room - total.preferred, 0.0F);
    // The totals and the room both include padding and gaps. With a minimum of 100, a preferred
    // 200 and a room of 150 this is 0.5, which puts each child halfway between its minimum and its
    // preferred size.
    const float towardPreferred = InverseLerp(total.min, total.preferred, room);
    // Spare room of 60 with weights 1 and 2 gives 20 for a unit of weight, so the cells grow by 20
    // and 40.
    const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;

    // Weights use up the spare room, so the alignment shifts the content only when there are none.
    float position = start + (total.flexible > 0 ? 0 : spare * LeadingShare(_lineAxis));
    for (const Ref<RectTransform>& child : LayoutChildren()) {
        const LayoutSizes sizes = ChildSizes(*child, _lineAxis);
        const float cell = Lerp(sizes.min, sizes.preferred, towardPreferred) + sizes.flexible * sparePerWeight;
        PlaceInCell(*child, _lineAxis, position, cell);
        position += cell + _spacing;
    }
}

void LineLayoutGroup::ArrangeAcrossLine(LayoutAxis axis, float start)
{
    const float room = Along(GetRectTransform().Size() - Padding().Total(), axis);
    for (const Ref<RectTransform>& child : LayoutChildren()) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        // A minimum may exceed the room: with a room of 80 and a minimum of 100 the cell is 100,
        // and a leading share of 0.5 starts it 10 before the padding's edge.
        const float cell = std::max(sizes.min, sizes.flexible > 0 ? room : std::min(room, sizes.preferred));
        PlaceInCell(*child, axis, start + (room - cell) * LeadingShare(axis), cell);
    }
}

void LineLayoutGroup::PlaceInCell(RectTransform& child, LayoutAxis axis, float cellStart, float cellSize) const
{
    const float scale = ChildScale(child, axis);
    // A controlled child fills its cell after scaling, so a cell of 50 at scale 0.5 needs a size
    // of 100. At scale zero it keeps its size, as no size could fill the cell.
    const float size = Controls(axis) && scale > 0 ? cellSize / scale : Along(child.Size(), axis);
    SetChildAlongAxis(child, axis, cellStart + (cellSize - size * scale) * LeadingShare(axis), size, scale);
}

} // namespace engine
