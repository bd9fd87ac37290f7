/*
 * Gives level code typed access to five input actions and names the callbacks through which a
 * listener hears of them. A user builds a map, takes the view from `gameplay()` and reaches each
 * action through it. The view has no actions of its own: it reads the references that the map
 * holds.
 */
#pragma once

#include "game/input/action_map_wrapper.h"

/// Hears every start, performance and cancellation of a `VeskInputActionMap`.
class ILevelActions {
public:
    virtual ~ILevelActions() = default;

    virtual void OnTouchPainting(const engine::InputContext& context) = 0;
    virtual void OnPointerDown(const engine::InputContext& context) = 0;
    virtual void OnPointerPos(const engine::InputContext& context) = 0;
    virtual void OnZoomButton(const engine::InputContext& context) = 0;
    virtual void OnOverheadAction(const engine::InputContext& context) = 0;
};

/// The actions of a level. Each user builds its own, whose actions start disabled.
class VeskInputActionMap : public GameplayMapWrapper<ILevelActions> {
public:
    using IGameplayActions = ILevelActions;

    struct GameplayActions : View<VeskInputActionMap> {
        using View::View;

        // Dereferenced without a check, so the map's reference must be set before the view is
        // asked for the action.
        engine::InputAction& touchPainting() const { return *m_Wrapper->m_gameplay_touchPainting; }
        engine::InputAction& pointerDown() const { return *m_Wrapper->m_gameplay_pointerDown; }
        engine::InputAction& pointerPos() const { return *m_Wrapper->m_gameplay_pointerPos; }
        engine::InputAction& zoomButton() const { return *m_Wrapper->m_gameplay_zoomButton; }
        engine::InputAction& overheadAction() const { return *m_Wrapper->m_gameplay_overheadAction; }
    };

    VeskInputActionMap();

    // Builds a new view on each call, but views of one map hand out the same action objects.
    GameplayActions gameplay() { return GameplayActions(*this); }

private:
    engine::Ref<engine::InputAction> m_gameplay_touchPainting;
    engine::Ref<engine::InputAction> m_gameplay_pointerDown;
    engine::Ref<engine::InputAction> m_gameplay_pointerPos;
    engine::Ref<engine::InputAction> m_gameplay_zoomButton;
    engine::Ref<engine::InputAction> m_gameplay_overheadAction;
};
