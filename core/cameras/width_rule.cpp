/*
 * Converts a wanted width and a least height into half a view height for a given aspect.
 */
#include "core/cameras/width_rule.h"

#include "engine/scene/type.h"

using namespace engine;

namespace BL::Core {

void WidthFitter::Describe(Type<WidthFitter>& type)
{
    type.Field("_checkWidth", &WidthRule::checkWidth)
        .Field("Width", &WidthRule::Width)
        .Field("_checkMinHeight", &WidthRule::checkMinHeight)
        .Field("MinHeight", &WidthRule::MinHeight);
}

float WidthFitter::Fit(float aspect)
{
    AR = aspect;
    return HalfHeightFor(aspect);
}

float WidthRule::HalfHeightFor(float aspect) const
{
    // Width 12 at aspect 2 needs a height of 6, so 3; a checked MinHeight of 8 raises that to 4.
    const float halfHeight = checkWidth ? Width / aspect / 2 : 0;
    return checkMinHeight ? std::max(halfHeight, MinHeight / 2) : halfHeight;
}

} // namespace BL::Core
