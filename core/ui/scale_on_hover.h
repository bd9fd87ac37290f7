/*
 * Holds the sizes, timing and state of a component that scales with the pointer. The pointer
 * handlers and the operations open to authored data share JumpTo and TweenTo, which act on
 * whatever Scaled returns.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"

namespace Brackenloft::Core {

/// Swells its object, or another, under the pointer and shrinks it while pressed.
class ScaleOnHover : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    static void Describe(engine::Type<ScaleOnHover>& type);

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    // Takes effect at once, unlike the three below, and ends a tween that is under way.
    void ScaleReset() { JumpTo(normalScale); }
    void ScaleNormal() { TweenTo(normalScale); }
    void ScaleSelected() { TweenTo(hoveredScale); }
    // Does nothing while a press is held, as the press has already started this tween.
    void ScalePressed();

private:
    engine::SceneObject& Scaled() const { return _proxyObjectToScale ? *_proxyObjectToScale : Owner(); }
    void JumpTo(engine::Vec3 scale);
    void TweenTo(engine::Vec3 scale);

    engine::Vec3 normalScale{1};
    engine::Vec3 hoveredScale{1.05F};
    engine::Vec3 pressedScale{0.95F};
    float scaleDuration = 0.1F;
    engine::Ease scaleEaseType = engine::Ease::OutSine;
    engine::Ref<engine::SceneObject> _proxyObjectToScale;
    // The last tween started, kept so that the next change can kill it.
    engine::Tween _scaleTween;
    bool _pressed = false;
    bool _inside = false;
};

} // namespace Brackenloft::Core
