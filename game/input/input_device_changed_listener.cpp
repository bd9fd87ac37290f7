#include "game/input/input_device_changed_listener.h"

#include "engine/input/input.h"

using namespace engine;

namespace {

/// A device at rest goes on reporting its state; a change must be larger than this to count as use.
constexpr float kLargestIdleChange = 0.0001F;

} // namespace

void InputDeviceChangedListener::Describe(Type<InputDeviceChangedListener>& type)
{
    type.Base<SceneSingleton>().Field("_lastUsedDeviceChanged", &InputDeviceChangedListener::_lastUsedDeviceChanged);
}

void InputDeviceChangedListener::OnEnabled()
{
    Input::Get().reported.Add(*this, [this](InputDevice& device, InputReport report) {
        if (!report.isState || report.change > kLargestIdleChange)
            Record(device);
    });
    Input::Get().deviceChanged.Add(*this, [this](InputDevice& device, DeviceChange) { Record(device); });
}

void InputDeviceChangedListener::OnDisabled()
{
    Input::Get().reported.Remove(*this);
    Input::Get().deviceChanged.Remove(*this);
}

void InputDeviceChangedListener::Record(InputDevice& device)
{
    if (_lastUsedDevice.Get() == &device)
        return;
    _lastUsedDevice = device;
    _lastUsedDeviceChanged.Raise();
}
