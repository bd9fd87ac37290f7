#include "game/frontend/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/frontend/global_game_settings.h"
#include "game/frontend/overlay_ui.h"

void RegisterFrontendTypes(engine::TypeRegistry& types)
{
    types.Add<GlobalGameSettings, OverlayUI>();
}
