/*
 * Declares a button that carries colours for its normal, selected, pressed and non-interactable
 * states, and scales for the first three. Mouse exit on the collider goes straight to the virtual
 * Deselected, so an override takes part in that path. Colour and scale are switched separately by
 * applyColor and applyScale, and each has one tween handle, so that a reset or a new response can
 * stop what is still running. Reset caches the rect transform and the collider, which has to
 * happen before ResizeGUIBoxCollider is called.
 */
#pragma once

#include "engine/input/keyboard.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace BL {

// Declared ahead of its definition because the event type below names the class as its argument.
class BLButton;
using ButtonBLEvent = engine::Event<BLButton&>;

/// A button that answers selection and presses with colour and scale, on a canvas or in the world.
class BLButton : public engine::Component, public engine::IMouseOverListener {
public:
    /// The same events, for every button at once.
    struct GlobalEvents {
        // The button travels with the event, so one listener here can serve many buttons and still
        // tell which one it was.
        ButtonBLEvent OnSelectedGlobal;
        ButtonBLEvent OnDeselectedGlobal;
        ButtonBLEvent OnClickGlobal;
        ButtonBLEvent OnPressedGlobal;
        ButtonBLEvent OnReleasedGlobal;
    };

    static void Describe(engine::Type<BLButton>& type);
    static GlobalEvents& Global();

    virtual void Deselected();
    virtual void Selected();
    virtual void Pressed();
    virtual void Released();
    /// The next release raises no click.
    void CancelClick() { _clicking = false; }
    /// Authored listeners stay.
    void ClearListeners();

    bool interactable() const { return _interactible; }
    void SetInteractable(bool interactable);
    void ColorReset();
    void ScaleReset();
    void ResizeGUIBoxCollider(engine::BoxCollider2D& collider) const;
    /// Finds its targets, as when it is created.
    void Reset();

    void OnMouseEnter() override;
    void OnMouseExit() override { Deselected(); }

    ButtonBLEvent OnSelected;
    ButtonBLEvent OnDeselected;
    ButtonBLEvent OnClick;
    ButtonBLEvent OnPressed;
    ButtonBLEvent OnReleased;
    bool IsSelected = false;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    using Entry = std::shared_ptr<engine::EventTrigger::Entry>;

    void HandleKeys();
    void Respond(engine::Color color, engine::Vec3 scale);
    void TweenColor(engine::Color color);
    engine::AssetRef<engine::Material> ColorMaterial() const;

    std::vector<engine::Key> keyInput;
    bool applyColor = true;
    bool applyScale = false;
    engine::Ref<engine::Renderer> colorRendererTarget;
    engine::Ref<engine::Image> colorImageTarget;
    // During play, Reset replaces this with the material's colour if applyColor is on. The image's
    // colour is not read there.
    engine::Color normalColor = engine::kWhite;
    engine::Color selectedColor{1, 235.0F / 255, 4.0F / 255};
    engine::Color pressedColor = engine::kGreen;
    engine::Color nonInteractibleColor{0.5F, 0.5F, 0.5F};
    float colorDuration = 0.1F;
    engine::Ref<engine::SceneObject> scaleTarget;
    // The scales start at zero and are applied as they stand, so with applyScale on, an unset one
    // shrinks the target to nothing.
    engine::Vec3 normalScale{0};
    engine::Vec3 selectedScale{0};
    engine::Vec3 pressedScale{0};
    float scaleDuration = 0.1F;
    engine::Ease _easeType = engine::Ease::Unset;
    bool resizeGUIBoxCollider = true;
    // Added once to the whole size, not to each side: a width of 100 with a padding of 20 gives a
    // collider 120 wide.
    engine::Vec2 guiBoxColliderPadding{0};

    bool _interactible = true;
    bool _clicking = false;
    bool _pressed = false;
    bool _released = false;
    /// The pointer on the canvas and the mouse on the collider each count.
    int _selectedCount = 0;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::BoxCollider2D> _boxCollider;
    engine::Ref<engine::EventTrigger> _eventTrigger;
    Entry _pressedEventTrigger;
    Entry _releasedEventTrigger;
    Entry _enterEventTrigger;
    Entry _exitEventTrigger;
    engine::Tween _colorTween;
    engine::Tween _scaleTween;
};

} // namespace BL
