/*
 * Sets the hint toggle from the settings once, at creation, and passes its presses on to them. At
 * each update the canvas is switched on or off by whether the game manager allows gameplay input.
 */
#include "game/frontend/overlay_ui.h"

#include "game/flow/game_manager.h"
#include "game/frontend/global_game_settings.h"

using namespace engine;

void OverlayUI::Describe(Type<OverlayUI>& type)
{
    type.Field("_hintToggle", &OverlayUI::_hintToggle)
        .Field("_canvas", &OverlayUI::_canvas)
        .Operation("ToggleHints", &OverlayUI::ToggleHints);
}

void OverlayUI::ToggleHints()
{
    GlobalGameSettings::Instance().ToggleHints();
}

void OverlayUI::OnCreated()
{
    _hintToggle->SetIsOnWithoutNotifyBL(GlobalGameSettings::Instance().EnableHints->Value());
}

void OverlayUI::OnUpdate()
{
    _canvas->SetEnabled(Vesk2::GameManager::instance()->AllowGameplayInput());
}
