/*
 * Hands the front end's component types to the type registry in a single call.
 */
#include "game/frontend/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/frontend/about_menu.h"
#include "game/frontend/global_game_settings.h"
#include "game/frontend/language_menu.h"
#include "game/frontend/main_menu_manager.h"
#include "game/frontend/menu_gallery.h"
#include "game/frontend/option_menu.h"
#include "game/frontend/overlay_ui.h"
#include "game/frontend/subscribe_form.h"
#include "game/frontend/upright_layout.h"
#include "game/frontend/visibility.h"

void RegisterFrontendTypes(engine::TypeRegistry& types)
{
    // A new component of the front end has to be added to this list. `UprightVariant` is left out
    // because its `Swap` is pure, so no object of it can exist; its two derived types stand here
    // instead.
    types.Add<GlobalGameSettings, MainMenuManager, Vesk2MenuGallery, MenuLevelScreen, OptionMenu, LanguageMenu,
              LanguageOption, AboutMenu, SubscribeForm, OverlayUI, GameModeDependantVisibility,
              StorePageDependantVisibility, UprightPlace, UprightWidth>();
}
