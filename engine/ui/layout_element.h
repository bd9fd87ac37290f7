#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// Says by hand what room its rectangle wants, over the heads of the object's other elements.
class LayoutElement : public UiElement, public ILayoutElement {
public:
    static void Describe(Type<LayoutElement>& type);

    LayoutSizes WantedSizes(LayoutAxis axis) const override;
    int LayoutPriority() const override { return 1; }
    /// True when its parent's layout group is to leave it alone.
    bool IgnoresLayout() const { return _ignoreLayout; }

private:
    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    bool _ignoreLayout = false;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Gives its rectangle the size that the object's own layout elements want.
class ContentSizeFitter : public UiElement, public ILayoutController {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    void SetLayoutHorizontal() override { Fit(LayoutAxis::Horizontal, _horizontal); }
    void SetLayoutVertical() override { Fit(LayoutAxis::Vertical, _vertical); }

private:
    void Fit(LayoutAxis axis, FitMode mode);

    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace engine
