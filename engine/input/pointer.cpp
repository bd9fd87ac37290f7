/*
 * Finds the current pointer, whether it is a mouse or a touchscreen.
 */
#include "engine/input/pointer.h"

#include "engine/input/input.h"

namespace engine {

Ref<Pointer> Pointer::Current()
{
    return Input::Current<Pointer>();
}

} // namespace engine
