#pragma once

#include "core/foundation/scene_singleton.h"
#include "engine/input/input_device.h"

/// Remembers which device the player used last, so that a screen can show what suits it.
class InputDeviceChangedListener : public SceneSingleton<InputDeviceChangedListener> {
public:
    static void Describe(engine::Type<InputDeviceChangedListener>& type);

    /// Empty before any input, and once that device is gone.
    engine::Ref<engine::InputDevice> LastUsedDevice() const { return _lastUsedDevice; }
    engine::Event<>& LastUsedDeviceChanged() { return _lastUsedDeviceChanged; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Record(engine::InputDevice& device);

    engine::Ref<engine::InputDevice> _lastUsedDevice;
    engine::Event<> _lastUsedDeviceChanged;
};
