#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Fades its object and descendants as one, and can put them out of the pointer's reach. Nested groups add up.
class CanvasGroup : public UiElement {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// While off, the widgets within stop the pointer but do not respond.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    /// While off, the pointer passes through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    /// A fade changes no layout.
    void OnAnimated() override {}

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};

} // namespace engine
