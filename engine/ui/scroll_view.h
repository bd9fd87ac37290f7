#pragma once

#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// Slides a rectangle of content behind a smaller one, by drag, fling and wheel. Whoever moves the content, it never
/// leaves a gap; content that is too small to scroll lies at the top left.
class ScrollView : public UiElement,
                   public IInitializePotentialDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<RectTransform> Content() const { return _content; }
    /// The one that was authored, or else its own rectangle.
    RectTransform& Viewport() const { return _viewport ? *_viewport : GetRectTransform(); }

    /// 0 shows the content's left or bottom end, and 1 its right or top.
    float NormalizedPosition(LayoutAxis axis) const;
    void SetNormalizedPosition(LayoutAxis axis, float position);
    /// The vertical one, for authored data.
    void ScrollTo(float position) { SetNormalizedPosition(LayoutAxis::Vertical, position); }

    void OnInitializePotentialDrag(PointerEvent& /*event*/) override { _velocity = {}; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { _isDragging = false; }
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnDisabled() override;

private:
    void OnLateUpdate() override;

    /// By as much of `offset`, in the viewport's units, as its ends allow.
    void MoveContent(Vec2 offset);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;

    bool _isDragging = false;
    Vec2 _draggedThisFrame{};
    Vec2 _velocity{};
};

} // namespace engine
