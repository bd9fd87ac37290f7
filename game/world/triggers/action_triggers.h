#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/story/cutscene.h"
#include "game/world/triggers/overhead_button_offer.h"

namespace Vesk2 {

/// For a component that offers an authored overhead button, silently, while the avatar stands in its 2D trigger.
class OverheadAction : public engine::ITriggerListener2D {
public:
    void ShowButton(bool show) { _button.Show(show); }

protected:
    explicit OverheadAction(engine::Component& trigger) : _button(trigger) {}
    ~OverheadAction() = default;

    void TakeButton() { _button.Take(_buttonType); }

    PlayerOverheadButtonType _buttonType = PlayerOverheadButtonType::Up;

private:
    virtual void Act() = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) final;
    void OnTriggerExit2D(engine::Collider2D& other) final;

    OverheadButtonOffer _button;
};

/// A cutscene that the player starts with an overhead button.
class ActionListTrigger : public engine::Cutscene, public OverheadAction {
public:
    static void Describe(engine::Type<ActionListTrigger>& type);

    ActionListTrigger() : OverheadAction(static_cast<Component&>(*this)) {}

private:
    void OnStarted() override { TakeButton(); }
    void Act() override { Play(); }
};

/// An authored event that the player raises with an overhead button.
class PlayerOverheadButtonTrigger : public engine::Component, public OverheadAction {
public:
    static void Describe(engine::Type<PlayerOverheadButtonTrigger>& type);

    PlayerOverheadButtonTrigger() : OverheadAction(static_cast<Component&>(*this)) {}

    void TriggerButtonActionUE() const { _onButtonClick.Raise(); }

private:
    void OnStarted() override { TakeButton(); }
    void Act() override { TriggerButtonActionUE(); }

    engine::Event<> _onButtonClick;
};

} // namespace Vesk2
