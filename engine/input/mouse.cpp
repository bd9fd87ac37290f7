/*
 * Starts a mouse's frame with movement and scroll at zero, using Write so that bound actions hear
 * of it.
 */
#include "engine/input/mouse.h"

#include "engine/input/input.h"

namespace engine {

Ref<Mouse> Mouse::Current()
{
    return Input::Current<Mouse>();
}

void Mouse::BeginFrame()
{
    Pointer::BeginFrame();
    Write(kScroll, {});
}

} // namespace engine
