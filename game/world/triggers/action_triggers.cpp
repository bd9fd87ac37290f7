/*
 * Connects an overhead button to what a trigger does. The avatar's entry opens the offer at once,
 * a click hides the button and calls the subclass's Act, and leaving withdraws the offer.
 */
#include "game/world/triggers/action_triggers.h"

#include "engine/physics/collider_2d.h"
#include "game/world/avatar/player.h"

using namespace engine;

namespace Vesk2 {

void OverheadAction::OnTriggerEnter2D(Collider2D& other)
{
    if (!Player::Owns(other))
        return;
    _button.Open([this] {
        // Hiding leaves the listener in place; it is the withdrawal on exit that removes it.
        ShowButton(false);
        Act();
    });
}

void OverheadAction::OnTriggerExit2D(Collider2D& other)
{
    if (Player::Owns(other))
        _button.Withdraw();
}

void ActionListTrigger::Describe(Type<ActionListTrigger>& type)
{
    // OverheadAction describes no fields itself, so each trigger type registers the inherited
    // button type.
    type.Base<Cutscene>().Field("PlayerOverheadButtonType", &ActionListTrigger::_buttonType);
}

void PlayerOverheadButtonTrigger::Describe(Type<PlayerOverheadButtonTrigger>& type)
{
    type.Field("PlayerOverheadButtonType", &PlayerOverheadButtonTrigger::_buttonType)
        .Field("_onButtonClick", &PlayerOverheadButtonTrigger::_onButtonClick)
        .Operation("TriggerButtonActionUE", &PlayerOverheadButtonTrigger::TriggerButtonActionUE);
}

} // namespace Vesk2
