/*
 * Shows or hides the Graphic on its object every late update, and moves the object while it is
 * shown.
 */
#include "engine/ui/pointer_follower.h"

#include "engine/input/pointer.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

namespace engine {

void PointerFollower::Describe(Type<PointerFollower>& type)
{
    type.Field("virtualOnly", &PointerFollower::_virtualOnly);
}

void PointerFollower::OnLateUpdate()
{
    const Ref<Pointer> pointer = Pointer::Current();
    // The pointer is tested first, so that having none hides the graphic.
    const bool isShown = pointer && !(_virtualOnly && pointer->IsNative());
    GetComponent<Graphic>()->SetEnabled(isShown);
    if (isShown)
        Owner().SetPosition({pointer->Position(), 0});
}

} // namespace engine
