#include "game/world/triggers/action_triggers.h"

#include "engine/physics/collider_2d.h"
#include "game/world/avatar/player.h"

using namespace engine;

namespace Vesk2 {

void ActionListTrigger::Describe(Type<ActionListTrigger>& type)
{
    type.Base<Cutscene>().Field("PlayerOverheadButtonType", &ActionListTrigger::_buttonType);
}

void ActionListTrigger::OnTriggerEnter2D(Collider2D& other)
{
    if (!Player::Owns(other))
        return;
    _button.Open([this] {
        ShowButton(false);
        Play();
    });
}

void ActionListTrigger::OnTriggerExit2D(Collider2D& other)
{
    if (Player::Owns(other))
        _button.Withdraw();
}

void PlayerOverheadButtonTrigger::Describe(Type<PlayerOverheadButtonTrigger>& type)
{
    type.Field("PlayerOverheadButtonType", &PlayerOverheadButtonTrigger::_buttonType)
        .Field("_onButtonClick", &PlayerOverheadButtonTrigger::_onButtonClick)
        .Operation("TriggerButtonActionUE", &PlayerOverheadButtonTrigger::TriggerButtonActionUE);
}

void PlayerOverheadButtonTrigger::OnTriggerEnter2D(Collider2D& other)
{
    if (!Player::Owns(other))
        return;
    _button.Open([this] {
        ShowButton(false);
        TriggerButtonActionUE();
    });
}

void PlayerOverheadButtonTrigger::OnTriggerExit2D(Collider2D& other)
{
    if (Player::Owns(other))
        _button.Withdraw();
}

} // namespace Vesk2
