/*
 * Follows each door below the owner to its destination marker and on to the painting around that
 * marker, then asks LevelManager whether the door is still needed. Doors are only closed here,
 * never opened.
 */
#include "game/world/level/outro_staircase_logic.h"

#include "game/world/level/level_manager.h"
#include "game/world/level/outro_door.h"

using namespace engine;

void OutroStaircaseLogic::Describe(Type<OutroStaircaseLogic>& type)
{
    type.Field("_brushHOType", &OutroStaircaseLogic::_brushHOType)
        .Operation("ReevaluateDoors", &OutroStaircaseLogic::ReevaluateDoors);
}

void OutroStaircaseLogic::ReevaluateDoors() const
{
    for (const Ref<OutroDoor>& door : Owner().GetComponentsInChildren<OutroDoor>()) {
        const Ref<Marker> destination = door->ScreenTransitionTrigger()->PlayerDestination();
        // A door without a destination, or whose marker lies in no painting, stays as it is.
        const Ref<Painting> painting = destination ? destination->Owner().GetComponentInParent<Painting>() : nullptr;
        if (painting && Vesk2::LevelManager::FoundAllHOsInPainting(_brushHOType, *painting))
            door->Disappear(true);
    }
}
