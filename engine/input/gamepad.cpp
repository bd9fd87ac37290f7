/*
 * Sets up a gamepad with one control for each PadControl entry and applies a radial dead zone to
 * raw values.
 */
#include "engine/input/gamepad.h"

#include "engine/base/enum_values.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr float kDeadZone = 0.15F;
constexpr float kFullTilt = 0.95F;

} // namespace

Gamepad::Gamepad() : InputDevice(DeviceKind::Gamepad, "Gamepad", EnumEntries<PadControl>().size()) {}

Ref<Gamepad> Gamepad::Current()
{
    return Input::Current<Gamepad>();
}

Vec2 Gamepad::WithDeadZone(Vec2 raw)
{
    // Keeps the direction and rescales only the length: 0.55 lies midway between 0.15 and 0.95 and
    // reads 0.5.
    return NormalizedOrZero(raw) * InverseLerp(kDeadZone, kFullTilt, glm::length(raw));
}

} // namespace engine
