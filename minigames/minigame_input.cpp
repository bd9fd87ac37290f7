/*
 * Answers two yes-or-no questions for minigames; the debug key needs its setting too, and a
 * missing popup service means no popup.
 */
#include "minigames/minigame_input.h"

#include "core/ui/popup_service.h"
#include "engine/input/polling.h"
#include "game/frontend/global_game_settings.h"

using namespace engine;

bool WasDebugWinPressed()
{
    return GlobalGameSettings::Instance().EnableKeyboardDebug && Poll::WasPressed(Key::Q);
}

bool IsBehindPopup()
{
    return !PopupService::InstanceIsNull() && PopupService::instance()->IsOpen();
}
