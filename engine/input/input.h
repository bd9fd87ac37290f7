#pragma once

#include "engine/base/event.h"
#include "engine/base/service.h"
#include "engine/input/raw_input.h"

#include <memory>
#include <span>

namespace engine {

class InputAction;
class NativeDevices;

enum class DeviceChange { Added, Removed, Enabled, Disabled };

/// What one raw event did to its device.
struct InputReport {
    /// It gave the state of a control, as opposed to text or a touch.
    bool isState = false;
    /// For a state: by how much the control changed, which may be nothing.
    float change = 0;
};

/// Holds the devices and the one queue through which all input reaches them.
class Input : public Service<Input> {
public:
    /// Starts with the system's mouse and keyboard.
    Input();
    ~Input();

    static void Queue(Raw::Event event);
    /// Applies what was queued, in order, up to the first event that would hide a press or a release of this frame.
    void Update();

    /// The caller keeps the device. Adding does not make it current.
    static void AddDevice(InputDevice& device);
    /// Releases what it held.
    static void RemoveDevice(InputDevice& device);
    /// The last used first. Spoilt by any input.
    static std::span<const Ref<InputDevice>> Devices() { return Get()._devices; }

    /// The enabled `T` that was used last.
    template <class T>
    static Ref<T> Current()
    {
        for (const Ref<InputDevice>& device : Devices())
            if (const Ref<T> match = device.As<T>(); match && match->IsEnabled())
                return match;
        return nullptr;
    }

    /// For each raw event. What code writes to a device is not reported.
    Event<InputDevice&, InputReport> reported;
    Event<InputDevice&, DeviceChange> deviceChanged;
    /// At the end of every update, before any component's.
    Event<> updated;

    /// Lets the interface, which stands above input, say whether a finger lands on it.
    std::function<bool(Vec2)> isOverInterface;

private:
    friend class InputAction;
    friend class InputDevice;

    void BeginFrame();
    void BringToFront(const InputDevice& device);
    void NotifyActions(const InputDevice& device, int control);

    std::vector<Raw::Event> _queue;
    std::vector<Ref<InputDevice>> _devices;
    /// The enabled ones, and until the next update those that were.
    std::vector<Ref<InputAction>> _actions;
    std::unique_ptr<NativeDevices> _native;
};

} // namespace engine
