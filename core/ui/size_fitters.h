#pragma once

#include "engine/ui/layout_element.h"

namespace Brackenloft::Core::UI {

/// The base of components that set their own rectangle's size, and hold it as driven for as long as they do.
class SizeFitter : public engine::UiElement, public engine::ILayoutController {
public:
    void SetLayoutHorizontal() final;
    void SetLayoutVertical() final { Fit(engine::LayoutAxis::Vertical); }

protected:
    void OnDisabled() override;

    virtual void Fit(engine::LayoutAxis axis) = 0;
    void Drive(engine::LayoutAxis axis, float size);

private:
    engine::DrivenSizes m_Tracker;
};

/// The base of fitters that make their rectangle as large as something else would like to be, but never smaller than
/// it would like itself.
class MatchingSizeFitter : public SizeFitter {
public:
    static void Describe(engine::Type<MatchingSizeFitter>& type);

    bool HorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(bool fit);
    bool VerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(bool fit);

protected:
    virtual float SizeToMatch(engine::LayoutAxis axis) = 0;

private:
    void Fit(engine::LayoutAxis axis) final;

    bool m_HorizontalFit = false;
    bool m_VerticalFit = false;
};

/// Matches the largest of its children, and asks the layout round it for that much room.
class ChildSizeFitter : public MatchingSizeFitter, public engine::ILayoutElement {
public:
    static void Describe(engine::Type<ChildSizeFitter>& type);

    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float width) { _preferredWidth = width; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float height) { _preferredHeight = height; }

    void CalculateLayoutInputHorizontal() override { SizeToMatch(engine::LayoutAxis::Horizontal); }
    void CalculateLayoutInputVertical() override { SizeToMatch(engine::LayoutAxis::Vertical); }
    engine::LayoutSizes WantedSizes(engine::LayoutAxis axis) const override;
    int LayoutPriority() const override { return _layoutPriority; }

private:
    float SizeToMatch(engine::LayoutAxis axis) override;

    float _preferredWidth = 0;
    float _preferredHeight = 0;
    // Authored, and reported to the layout as they stand.
    float _minWidth = 0;
    float _flexibleWidth = 0;
    float _minHeight = 0;
    float _flexibleHeight = 0;
    int _layoutPriority = 0;
};

/// Gives its rectangle the size that its own content wants, up to a limit.
class MyContentSizeFitter : public SizeFitter {
public:
    static void Describe(engine::Type<MyContentSizeFitter>& type);

    void SetHorizontalFit(engine::FitMode mode);
    void SetVerticalFit(engine::FitMode mode);

    bool UseMaxWidth = false;
    float MaxWidth = 400;
    bool UseMaxHeight = false;
    float MaxHeight = 400;

private:
    void Fit(engine::LayoutAxis axis) override;
    float Limited(engine::LayoutAxis axis, float size) const;

    engine::FitMode m_HorizontalFit = engine::FitMode::Unconstrained;
    engine::FitMode m_VerticalFit = engine::FitMode::Unconstrained;
};

} // namespace Brackenloft::Core::UI

namespace BL {

/// Matches the largest of its siblings.
class NeighbourSizeFitter : public Brackenloft::Core::UI::MatchingSizeFitter {
private:
    float SizeToMatch(engine::LayoutAxis axis) override;
};

/// Matches its parent.
class ParentSizeFitter : public Brackenloft::Core::UI::MatchingSizeFitter {
private:
    float SizeToMatch(engine::LayoutAxis axis) override;
};

} // namespace BL
