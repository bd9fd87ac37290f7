/*
 * Swaps the hand cursor and the system's cursor, so that showing one hides the other, and attaches
 * the hand to the main camera.
 */
#include "engine/render/camera.h"
#include "engine/window/screen.h"
#include "game/flow/game_manager.h"
#include "game/input/bl_cursor.h"

using namespace engine;

namespace Vesk2 {

void GameManager::EnableHandCursor(bool enabled)
{
    // OnStarted reads this flag to set the system cursor again.
    _customCursorExists = enabled;
    if (_cursor)
        _cursor->Owner().SetActive(enabled);
    Screen::SetCursorVisible(!enabled);
}

void GameManager::ToggleHandCursor_UE()
{
    // Goes by whether the cursor object is really active, not by the stored flag. A missing cursor
    // counts as off.
    EnableHandCursor(!(_cursor && _cursor->IsActiveAndEnabled()));
}

void GameManager::ParentCursorToLevelCamera()
{
    if (!_cursor)
        return;
    // The parent is set first because the offset is measured from the camera.
    _cursor->Owner().SetParent(Camera::Main()->Owner());
    _cursor->Owner().SetLocalPosition(_cursorCamLocalOffset);
}

} // namespace Vesk2
