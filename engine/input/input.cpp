/*
 * Feeds queued raw events to the devices and passes control changes on to the listed actions. An
 * update first begins a new frame for devices and actions, then applies events in order until one
 * must wait, and raises `updated` at the end. Events that were not applied stay queued for the
 * next update. The device list doubles as the order of last use.
 */
#include "engine/input/input.h"

#include "engine/input/input_action.h"
#include "engine/input/native_devices.h"

#include <utility>

namespace engine {

Input::Input() : _native(std::make_unique<NativeDevices>()) {}

Input::~Input() = default;

void Input::Queue(Raw::Event event)
{
    Get()._queue.push_back(std::move(event));
}

void Input::Update()
{
    BeginFrame();
    size_t applied = 0;
    // The size is read afresh on each pass, so an event queued by a listener during this loop can
    // still be applied in the same update.
    while (applied < _queue.size() && !_native->MustWait(_queue[applied])) {
        // Moved out, because a listener may queue more.
        const Raw::Event event = std::move(_queue[applied++]);
        _native->Apply(event);
    }
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<ptrdiff_t>(applied));
    updated.Raise();
}

void Input::AddDevice(InputDevice& device)
{
    // Adding a device twice leaves one entry and raises one event.
    if (std::exchange(device._isAdded, true))
        return;
    Get()._devices.emplace_back(device);
    Get().deviceChanged.Raise(device, DeviceChange::Added);
}

void Input::RemoveDevice(InputDevice& device)
{
    if (!device._isAdded)
        return;
    // The device lets go while it is still listed. Listeners hear of the removal once it is gone
    // from the list.
    device.ReleaseAll();
    device._isAdded = false;
    std::erase(Get()._devices, Ref(device));
    Get().deviceChanged.Raise(device, DeviceChange::Removed);
}

// These loops go by index, because a listener may add devices and enable actions.
void Input::BeginFrame()
{
    std::erase(_devices, nullptr);
    // Disabled actions leave the list here and not in `Disable`, so a listener that disables one
    // does not shift the entries that `NotifyActions` is walking.
    std::erase_if(_actions, [](const Ref<InputAction>& action) { return !action || !action->StaysListed(); });

    for (size_t i = 0; i < _devices.size(); ++i)
        if (InputDevice* device = _devices[i].Get())
            device->BeginFrame();
    for (size_t i = 0; i < _actions.size(); ++i)
        if (InputAction* action = _actions[i].Get())
            action->CheckInitialState();
}

void Input::BringToFront(const InputDevice& device)
{
    const auto isIt = [&device](const Ref<InputDevice>& other) { return other.Get() == &device; };
    // The rotation keeps the order of the others: A, B, C becomes C, A, B when C is used.
    if (const auto place = std::find_if(_devices.begin(), _devices.end(), isIt); place != _devices.end())
        std::rotate(_devices.begin(), place, place + 1);
}

void Input::NotifyActions(const InputDevice& device, int control)
{
    const DeviceKind kind = device.Kind();
    // An action that a listener enables has not seen this change.
    for (size_t i = 0, count = _actions.size(); i < count; ++i)
        if (InputAction* action = _actions[i].Get())
            action->OnControlChanged(kind, control);
}

} // namespace engine
