#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/story/cutscene.h"
#include "game/world/triggers/overhead_button_offer.h"

namespace Vesk2 {

/// A cutscene that the player starts with an overhead button, while the avatar stands in its 2D trigger.
class ActionListTrigger : public engine::Cutscene, public engine::ITriggerListener2D {
public:
    static void Describe(engine::Type<ActionListTrigger>& type);

    void ShowButton(bool show) { _button.Show(show); }

protected:
    void OnStarted() override { _button.Take(_buttonType); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    OverheadButtonOffer _button{*this};
    PlayerOverheadButtonType _buttonType = PlayerOverheadButtonType::Up;
};

/// An authored event that the player raises with an overhead button, while the avatar stands in its 2D trigger.
class PlayerOverheadButtonTrigger : public engine::Component, public engine::ITriggerListener2D {
public:
    static void Describe(engine::Type<PlayerOverheadButtonTrigger>& type);

    void ShowButton(bool show) { _button.Show(show); }
    void TriggerButtonActionUE() const { _onButtonClick.Raise(); }

protected:
    void OnStarted() override { _button.Take(_buttonType); }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    OverheadButtonOffer _button{*this};
    PlayerOverheadButtonType _buttonType = PlayerOverheadButtonType::Up;
    engine::Event<> _onButtonClick;
};

} // namespace Vesk2
