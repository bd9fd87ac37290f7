/*
 * Turns sizes set by hand into what an object asks of the layout, and fits a rectangle to what its
 * own elements ask for.
 */
#include "engine/ui/layout_element.h"

#include "engine/scene/type.h"

namespace engine {

void LayoutElement::Describe(Type<LayoutElement>& type)
{
    type.Field("min", &LayoutElement::_min)
        .Field("preferred", &LayoutElement::_preferred)
        .Field("flexible", &LayoutElement::_flexible)
        .Field("ignoreLayout", &LayoutElement::_ignoreLayout);
}

LayoutSizes LayoutElement::WantedSizes(LayoutAxis axis) const
{
    return {Along(_min, axis), Along(_preferred, axis), Along(_flexible, axis)};
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type)
{
    type.Field("horizontal", &ContentSizeFitter::_horizontal).Field("vertical", &ContentSizeFitter::_vertical);
}

void ContentSizeFitter::Fit(LayoutAxis axis, FitMode mode)
{
    if (mode == FitMode::Unconstrained)
        return;
    // SizesOf gives no negative numbers, so an object whose elements want nothing is fitted to
    // zero.
    const LayoutSizes wanted = Layout::SizesOf(GetRectTransform(), axis);
    GetRectTransform().SetSize(axis, mode == FitMode::MinSize ? wanted.min : wanted.preferred);
}

} // namespace engine
