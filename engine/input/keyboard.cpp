/*
 * Gives the keyboard one control for each Key, so that a key cast to int numbers its control.
 */
#include "engine/input/keyboard.h"

#include "engine/base/enum_values.h"
#include "engine/input/input.h"

namespace engine {

Keyboard::Keyboard() : InputDevice(DeviceKind::Keyboard, "Keyboard", EnumEntries<Key>().size()) {}

Ref<Keyboard> Keyboard::Current()
{
    return Input::Current<Keyboard>();
}

} // namespace engine
