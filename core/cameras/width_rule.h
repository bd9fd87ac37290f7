#pragma once

#include "engine/scene/component.h"

namespace BL::Core {

/// How much of the world must be visible, whatever the shape of the screen.
struct WidthRule {
    bool checkWidth = true;
    float Width = 12;
    bool checkMinHeight = false;
    float MinHeight = 0;

    /// Half the height of the smallest view of that aspect that shows it all; 0 when nothing is checked.
    float HalfHeightFor(float aspect) const;
};

/// A component that is authored with a width rule and remembers the aspect that it last applied it to.
class WidthFitter : public engine::Component, public WidthRule {
public:
    static void Describe(engine::Type<WidthFitter>& type);

    float AR = 0;

protected:
    /// The rule's half height, noting the aspect.
    float Fit(float aspect);
};

} // namespace BL::Core
