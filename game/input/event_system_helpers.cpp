/*
 * Goes from the current event system to its input module and asks that for the primary touch's
 * last hit; a missing event system also gives an empty result.
 */
#include "game/input/event_system_helpers.h"

#include "engine/input/touchscreen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/standard_input_module.h"

using namespace engine;

Ref<SceneObject> EventSystemHelpers::ObjectUnderPointer()
{
    const Ref<EventSystem> events = EventSystem::Current();
    const Ref<StandardInputModule> module = events ? events->CurrentInputModule().As<StandardInputModule>() : nullptr;
    const Ref<Touchscreen> screen = Touchscreen::Current();
    return module && screen ? module->LastHitOf(screen->PrimaryTouchId()) : nullptr;
}
