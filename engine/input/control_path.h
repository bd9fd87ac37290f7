#pragma once

#include "engine/base/enum_values.h"
#include "engine/input/input_device.h"

#include <optional>
#include <string_view>

namespace engine {

/// Names a control on every device that has it: "<Gamepad>/leftStick", "<Pointer>/press", "*/{Point}". A last step
/// of x, y, up, down, left or right takes that share of a vector: "<Gamepad>/dpad/up". Case does not matter.
class ControlPath {
public:
    /// Throws when no device has such a control.
    explicit ControlPath(std::string_view path);

    /// The control on devices of that kind, if they have it.
    std::optional<int> ControlOn(DeviceKind kind) const { return _controls.at(static_cast<size_t>(kind)); }
    /// The named share of the control's value.
    Vec2 ShareOf(Vec2 value) const;

private:
    std::array<std::optional<int>, EnumEntries<DeviceKind>().size()> _controls;
    /// Zero for the whole value.
    Vec2 _direction{};
    bool _isOneWay = false;
};

} // namespace engine
