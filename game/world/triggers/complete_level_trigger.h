#pragma once

#include "game/world/level/marker.h"
#include "game/world/triggers/any_contact_listener.h"
#include "game/world/triggers/overhead_button_offer.h"

namespace Vesk2 {

/// The way out of a level: it offers the exit button, sends the avatar through the portal and completes the level.
class CompleteLevelTrigger : public engine::Component, public AnyContactListener {
public:
    static void Describe(engine::Type<CompleteLevelTrigger>& type);

    CompleteLevelTrigger();

    void SetupScreenTransitionButton();
    void ResetAndHideScreenTransitionButton() { _button.Withdraw(); }
    void ShowButton(bool show) { _button.Show(show); }
    void OnTransitionButtonClick();

protected:
    void OnStarted() override { _button.Take(PlayerOverheadButtonType::Exit); }
    void OnDisabled() override { _button.Pause(); }

private:
    void OnAnyEnter() override;
    void OnAnyExit() override { ResetAndHideScreenTransitionButton(); }
    engine::Routine ExitSequence();

    OverheadButtonOffer _button;
    engine::Ref<Marker> _playerExitAnimStartPos;
};

} // namespace Vesk2
