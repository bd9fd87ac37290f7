#pragma once

#include "engine/base/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Graphic;

/// The base of widgets: it tints a graphic as the pointer comes and presses, and becomes the selected object.
class Selectable : public UiElement,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    static void Describe(Type<Selectable>& type);

    /// Its own flag and those of the canvas groups round it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    void SetDisabledTint(Color tint);
    void RefreshTint();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// True for the left button or a finger, while it is interactable.
    bool Accepts(const PointerEvent& event) const { return event.button == PointerButton::Left && IsInteractable(); }

private:
    Color WantedTint() const;

    bool _isInteractable = true;
    Ref<Graphic> _targetGraphic;
    Color _normalTint = kWhite;
    Color _highlightedTint{1, 0.93F, 0.78F};
    Color _pressedTint{0.82F, 0.73F, 0.6F};
    Color _disabledTint{0.8F, 0.8F, 0.8F, 0.55F};
    float _fadeSeconds = 0.1F;

    bool _isHovered = false;
    bool _isPressed = false;
    Tween _fade;
};

} // namespace engine
