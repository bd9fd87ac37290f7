/*
 * Manages one trigger's claim on a shared button: taking it, opening it now or later, and
 * withdrawing it. Take must come before Open, which uses the button unchecked.
 */
#include "game/world/triggers/overhead_button_offer.h"

#include "engine/ui/button.h"
#include "game/audio/audio_manager.h"
#include "game/flow/game_manager.h"

using namespace engine;

namespace Vesk2 {
namespace {

Routine AfterTwoFrameEnds(std::function<void()> call)
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    call();
}

} // namespace

void OverheadButtonOffer::Take(PlayerOverheadButtonType type)
{
    _button = GameManager::instance()->GetPlayerOverheadUIButtonType(type);
}

void OverheadButtonOffer::Open(std::function<void()> onClick)
{
    // Clears listeners left by other offers too, so a click cannot run an earlier trigger's
    // action.
    _button->onClick.RemoveAll();
    _button->onClick.Add(_trigger, std::move(onClick));
    _isOpen = true;
    Show(true);
}

void OverheadButtonOffer::Postpone(std::function<void()> open)
{
    // A second entry restarts the wait instead of leaving two openings pending.
    Cancel();
    _pending = _trigger.StartRoutine(AfterTwoFrameEnds(std::move(open)));
}

void OverheadButtonOffer::Withdraw()
{
    Cancel();
    _isOpen = false;
    if (_button)
        _button->onClick.RemoveAll();
    Show(false);
}

void OverheadButtonOffer::Show(bool show)
{
    if (!_button)
        return;
    if (show) {
        // The other icons must go first, or this could hide the button about to show.
        GameManager::instance()->HideOverheadIcons();
        if (_appearSound)
            AudioManager::instance()->TriggerOneShotEvent(*_appearSound);
    }
    _button->Owner().SetActive(show);
}

} // namespace Vesk2
