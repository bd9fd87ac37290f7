/*
 * Couples contact with a trigger to an overhead direction button. The start hands the button offer
 * its direction, an exit from contact withdraws the offer, disabling pauses it and destruction
 * hides it. The button's state lives in the offer object, and the methods here pass their calls on
 * to it.
 */
#pragma once

#include "engine/tween/ease.h"
#include "game/world/level/marker.h"
#include "game/world/triggers/any_contact_listener.h"
#include "game/world/triggers/overhead_button_offer.h"

namespace Vesk2 {

/// A way out of a painting: it offers a direction button that takes the avatar to a marker in another.
class ScreenTransitionTrigger : public engine::Component, public AnyContactListener {
public:
    static void Describe(engine::Type<ScreenTransitionTrigger>& type);

    ScreenTransitionTrigger();

    engine::Ref<Marker> PlayerDestination() const { return _playerDestination; }

    void SetupScreenTransitionButton();
    // The exit handler ends the offer through this same call, so a change here also affects
    // leaving the contact.
    void ResetAndHideScreenTransitionButton() { _button.Withdraw(); }
    void ShowButton(bool show) { _button.Show(show); }
    void OnTransitionButtonClick();

protected:
    void OnCreated() override;
    // The offer gets its direction here, so the field has to be set before the start.
    void OnStarted() override { _button.Take(_transDirection); }
    void OnDisabled() override { _button.Pause(); }
    void OnDestroyed() override { ShowButton(false); }

private:
    void OnAnyEnter() override;
    void OnAnyExit() override { ResetAndHideScreenTransitionButton(); }

    engine::Ref<Marker> _playerDestination;
    OverheadButtonOffer _button;
    float _transitionTime = 1;
    float _playerTransitionTime = 1;
    engine::Ease _playerTransitionEase = engine::Ease::Unset;
    PlayerOverheadButtonType _transDirection = PlayerOverheadButtonType::Up;
    engine::Event<> _onTransitionStarted;
    engine::Event<> _onTransitionCompleted;
};

} // namespace Vesk2
