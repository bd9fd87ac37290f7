/*
 * Sizes rectangles during layout from preferred or minimum sizes. The horizontal pass clears the
 * tracker and fits the width, so it has to come before the vertical one, which fits the height. An
 * axis that is fitted ends in Drive, which records it in the tracker and sets the size. The
 * matching fitters differ in whose preferred size SizeToMatch returns, while MyContentSizeFitter
 * reads its own wanted sizes.
 */
#include "core/ui/size_fitters.h"

#include "engine/scene/type.h"

using namespace engine;

namespace {

float LargestPreferredAmongChildren(const SceneObject& parent, LayoutAxis axis)
{
    float largest = 0;
    for (const auto& child : parent.Children())
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>())
            largest = std::max(largest, Layout::SizesOf(*rect, axis).preferred);
    return largest;
}

} // namespace

namespace Brackenloft::Core::UI {

void SizeFitter::SetLayoutHorizontal()
{
    // Clearing in the vertical pass as well would drop the width just recorded. An axis whose fit
    // has been turned off is also let go here.
    m_Tracker.Clear();
    Fit(LayoutAxis::Horizontal);
}

void SizeFitter::OnDisabled()
{
    m_Tracker.Clear();
    UiElement::OnDisabled();
}

void SizeFitter::Drive(LayoutAxis axis, float size)
{
    m_Tracker.Add(GetRectTransform(), axis);
    GetRectTransform().SetSize(axis, size);
}

void MatchingSizeFitter::Describe(Type<MatchingSizeFitter>& type)
{
    type.Field("m_HorizontalFit", &MatchingSizeFitter::m_HorizontalFit)
        .Field("m_VerticalFit", &MatchingSizeFitter::m_VerticalFit);
}

void MatchingSizeFitter::SetHorizontalFit(bool fit)
{
    // The exchange returns the old value, so setting the same one again causes no new layout.
    if (std::exchange(m_HorizontalFit, fit) != fit)
        SetLayoutDirty();
}

void MatchingSizeFitter::SetVerticalFit(bool fit)
{
    if (std::exchange(m_VerticalFit, fit) != fit)
        SetLayoutDirty();
}

void MatchingSizeFitter::Fit(LayoutAxis axis)
{
    if (!(axis == LayoutAxis::Horizontal ? m_HorizontalFit : m_VerticalFit))
        return;
    RectTransform& rect = GetRectTransform();
    // With its anchors apart, the rectangle's size would follow its parent's. Moving the maximum
    // onto the minimum ends that on this axis: 0 and 1 become 0 and 0.
    Vec2 unstretched = rect.AnchorMax();
    Along(unstretched, axis) = Along(rect.AnchorMin(), axis);
    rect.SetAnchorMax(unstretched);

    // Comes first, because ChildSizeFitter stores its preferred size while measuring, and the
    // query below may read it. With 120 to match and 150 wanted by the rectangle itself, it gets
    // 150.
    const float matched = SizeToMatch(axis);
    Drive(axis, std::max(matched, Layout::SizesOf(rect, axis).preferred));
}

void ChildSizeFitter::Describe(Type<ChildSizeFitter>& type)
{
    type.Base<MatchingSizeFitter>()
        .Field("minWidth", &ChildSizeFitter::_minWidth)
        .Field("flexibleWidth", &ChildSizeFitter::_flexibleWidth)
        .Field("minHeight", &ChildSizeFitter::_minHeight)
        .Field("flexibleHeight", &ChildSizeFitter::_flexibleHeight)
        .Field("layoutPriority", &ChildSizeFitter::_layoutPriority);
}

LayoutSizes ChildSizeFitter::WantedSizes(LayoutAxis axis) const
{
    return {.min = Along(Vec2(_minWidth, _minHeight), axis),
            .preferred = Along(Vec2(_preferredWidth, _preferredHeight), axis),
            .flexible = Along(Vec2(_flexibleWidth, _flexibleHeight), axis)};
}

// Runs both as layout input and from Fit, so the reported preferred size is updated even while
// fitting is off.
float ChildSizeFitter::SizeToMatch(LayoutAxis axis)
{
    const float largest = LargestPreferredAmongChildren(Owner(), axis);
    _preferredWidth = axis == LayoutAxis::Horizontal ? largest : 0;
    _preferredHeight = axis == LayoutAxis::Vertical ? largest : 0;
    return largest;
}

void MyContentSizeFitter::Describe(Type<MyContentSizeFitter>& type)
{
    type.Field("UseMaxWidth", &MyContentSizeFitter::UseMaxWidth)
        .Field("MaxWidth", &MyContentSizeFitter::MaxWidth)
        .Field("UseMaxHeight", &MyContentSizeFitter::UseMaxHeight)
        .Field("MaxHeight", &MyContentSizeFitter::MaxHeight)
        .Field("m_HorizontalFit", &MyContentSizeFitter::m_HorizontalFit)
        .Field("m_VerticalFit", &MyContentSizeFitter::m_VerticalFit);
}

void MyContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    if (std::exchange(m_HorizontalFit, mode) != mode)
        SetLayoutDirty();
}

void MyContentSizeFitter::SetVerticalFit(FitMode mode)
{
    if (std::exchange(m_VerticalFit, mode) != mode)
        SetLayoutDirty();
}

void MyContentSizeFitter::Fit(LayoutAxis axis)
{
    const FitMode mode = axis == LayoutAxis::Horizontal ? m_HorizontalFit : m_VerticalFit;
    if (mode == FitMode::Unconstrained)
        return;
    const LayoutSizes wanted = Layout::SizesOf(GetRectTransform(), axis);
    // The limit applies to the preferred size alone; a minimum passes through as it is. With a
    // MaxWidth of 400 in use, a preferred 520 becomes 400 and 300 stays.
    Drive(axis, mode == FitMode::MinSize ? wanted.min : Limited(axis, wanted.preferred));
}

float MyContentSizeFitter::Limited(LayoutAxis axis, float size) const
{
    if (axis == LayoutAxis::Horizontal)
        return UseMaxWidth ? std::min(size, MaxWidth) : size;
    return UseMaxHeight ? std::min(size, MaxHeight) : size;
}

} // namespace Brackenloft::Core::UI

namespace BL {

float NeighbourSizeFitter::SizeToMatch(LayoutAxis axis)
{
    // Counting itself among them does no harm, since its own preferred size is the least it gets anyway.
    const Ref<SceneObject> parent = Owner().Parent();
    return parent ? LargestPreferredAmongChildren(*parent, axis) : 0;
}

float ParentSizeFitter::SizeToMatch(LayoutAxis axis)
{
    const Ref<RectTransform> parent = GetRectTransform().Parent();
    // Without a parent rectangle there is 0 to match, which leaves the rectangle at its own
    // preferred size.
    return parent ? Layout::SizesOf(*parent, axis).preferred : 0;
}

} // namespace BL
