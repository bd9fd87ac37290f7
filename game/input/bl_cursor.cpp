/*
 * Registers, once at creation, the listeners that turn the click action's performing into a press
 * event and its cancelling into a release event.
 */
#include "game/input/bl_cursor.h"

#include "engine/scene/type.h"

using namespace engine;

void BLCursor::Describe(Type<BLCursor>& type)
{
    type.Field("click", &BLCursor::click)
        .Field("OnPointerPressEvent", &BLCursor::OnPointerPressEvent)
        .Field("OnPointerReleaseEvent", &BLCursor::OnPointerReleaseEvent);
}

void BLCursor::OnCreated()
{
    click.performed.Add(*this, [this](const InputContext&) { OnPointerPressEvent.Raise(); });
    click.canceled.Add(*this, [this](const InputContext&) { OnPointerReleaseEvent.Raise(); });
}
