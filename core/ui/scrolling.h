#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"

/// Rolls the content of its object's scroll view upward, except while the player holds it.
class AutoScroll : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static void Describe(engine::Type<AutoScroll>& type);

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { _pointerDown = true; }
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { _pointerDown = false; }

protected:
    void OnCreated() override { _scroll = GetComponent<engine::ScrollView>(); }
    void OnUpdate() override;
    /// A disabled component is not told of the release.
    void OnDisabled() override { _pointerDown = false; }

private:
    engine::Ref<engine::ScrollView> _scroll;
    /// In the content's units a second.
    float _scrollSpeed = 1;
    bool _pointerDown = false;
};

namespace UIExtensions {

/// The box round the source's corners in the target's own space; without a source, an empty one at the origin.
engine::Bounds TransformBoundsTo(engine::Ref<engine::RectTransform> source, const engine::SceneObject& target);

/// A distance along x (0), y (1) or z (2), as a share of how far the view can scroll. 0 for a view that has no play.
float NormalizeScrollDistance(const engine::ScrollView& view, int axis, float distance);

/// Brings the target as near to the middle of the view as the content's ends allow. The speed is in whole scroll
/// ranges a second; the tween is inactive unless `animated`.
engine::Tween ScrollToCenter(engine::ScrollView& view, engine::RectTransform& target, engine::LayoutAxis axis,
                             bool animated, float autoScrollSpeed);
/// Vertically, and at once.
void ScrollToCeneter(engine::ScrollView& view, engine::RectTransform& target);

} // namespace UIExtensions
