/*
 * Declares a door whose saved state is a single flag. The trigger, the scale and the tween all
 * follow from that flag.
 */
#pragma once

#include "engine/tween/tween.h"
#include "game/flow/savable.h"
#include "game/world/triggers/screen_transition_trigger.h"

/// A door that grows in or shrinks away, and with it the passage behind it.
class OutroDoor : public engine::Component, public ISavable {
public:
    static void Describe(engine::Type<OutroDoor>& type);

    engine::Ref<Vesk2::ScreenTransitionTrigger> ScreenTransitionTrigger() const { return _screenTransitionTrigger; }

    void Appear(bool animate);
    void Disappear(bool animate);

    void Save() override;
    void Load() override;

protected:
    // Brings the flag's value at the start into effect, so a door that is already visible grows
    // in.
    void OnStarted() override { ApplyState(true); }

private:
    void ApplyState(bool animate);

    engine::Ref<Vesk2::ScreenTransitionTrigger> _screenTransitionTrigger;
    float _duration = 0.5F;
    bool _isVisible = false;
    std::string guid3 = NewSaveKey();
    // Kept so that the next change of state can stop it.
    engine::Tween _scaling;
};
