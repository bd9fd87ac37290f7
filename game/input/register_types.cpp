/*
 * Adds the input components to the registry; MobileClickIndicator needs no include of its own,
 * because the cursor manager's header brings it in.
 */
#include "game/input/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/input/bl_cursor.h"
#include "game/input/bl_virtual_mouse_input.h"
#include "game/input/input_device_changed_listener.h"
#include "game/input/mobile_cursor_manager.h"

void RegisterGameInputTypes(engine::TypeRegistry& types)
{
    types.Add<BLCursor, BLVirtualMouseInput, InputDeviceChangedListener, MobileClickIndicator, MobileCursorManager>();
}
