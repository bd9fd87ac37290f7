/*
 * Decides once for each object whether it is active, by the game mode or by whether a product has
 * a store page. Later changes of either are not followed.
 */
#include "game/frontend/visibility.h"

#include "core/services/web_settings.h"
#include "engine/scene/type.h"
#include "game/frontend/global_game_settings.h"

using namespace engine;

void GameModeDependantVisibility::Describe(Type<GameModeDependantVisibility>& type)
{
    type.Field("_visibleOnGameMode", &GameModeDependantVisibility::_visibleOnGameMode);
}

void GameModeDependantVisibility::OnStarted()
{
    Owner().SetActive(_visibleOnGameMode == GlobalGameSettings::Instance().GameMode);
}

void StorePageDependantVisibility::Describe(Type<StorePageDependantVisibility>& type)
{
    type.Field("_product", &StorePageDependantVisibility::_product);
}

void StorePageDependantVisibility::OnCreated()
{
    // This can only hide: an object that is already inactive stays so even if there is a page.
    if (Brackenloft::Core::WebSettings::Instance().StorePage(_product).empty())
        Owner().SetActive(false);
}
