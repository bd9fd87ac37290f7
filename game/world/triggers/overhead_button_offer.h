#pragma once

#include "engine/audio/sound_id.h"
#include "engine/scene/scene_object.h"
#include "game/world/avatar/player_overhead_button_type.h"

#include <optional>

namespace engine {
class Button;
}

namespace Vesk2 {

/// A trigger's use of one of the buttons over the avatar's head. The buttons are shared: the latest offer has the
/// only listener, and its button is the only one that shows.
class OverheadButtonOffer {
public:
    explicit OverheadButtonOffer(engine::Component& trigger, std::optional<engine::SoundId> appearSound = {})
        : _trigger(trigger), _appearSound(appearSound)
    {
    }

    /// Until a button is taken, there is nothing to show or hide.
    void Take(PlayerOverheadButtonType type);

    void Open(std::function<void()> onClick);
    /// Calls `open` two frame ends from now, unless the offer is withdrawn first.
    void Postpone(std::function<void()> open);
    /// A postponed offer is not opened after all.
    void Cancel() { _pending.Stop(); }
    /// For a trigger that is switched off, which does not stop its routines: nothing postponed opens, and the button
    /// hides. Its listener stays for when the trigger is switched on again.
    void Pause()
    {
        Cancel();
        Show(false);
    }
    /// Removes the button's listeners and hides it.
    void Withdraw();
    bool IsOpen() const { return _isOpen; }

    void Show(bool show);

private:
    engine::Component& _trigger;
    std::optional<engine::SoundId> _appearSound;
    engine::Ref<engine::Button> _button;
    engine::RoutineHandle _pending;
    bool _isOpen = false;
};

} // namespace Vesk2
