/*
 * Passes one type registry through the registration functions of the game's areas, so that a
 * single call makes all of them available.
 */
#include "game/register_types.h"

#include "game/audio/register_types.h"
#include "game/flow/register_types.h"
#include "game/frontend/register_types.h"
#include "game/input/register_types.h"
#include "game/quests/register_types.h"
#include "game/world/avatar/register_types.h"
#include "game/world/behaviours/register_types.h"
#include "game/world/cameras/register_types.h"
#include "game/world/figures/register_types.h"
#include "game/world/frames/register_types.h"
#include "game/world/level/register_types.h"
#include "game/world/register_types.h"
#include "game/world/shapes/register_types.h"
#include "game/world/triggers/register_types.h"

void RegisterGameTypes(engine::TypeRegistry& types)
{
    // The calls stand in alphabetical order of their names. A new area needs both its include
    // above and a call here, since this function discovers nothing by itself.
    RegisterAudioTypes(types);
    RegisterAvatarTypes(types);
    RegisterBehaviourTypes(types);
    RegisterFigureTypes(types);
    RegisterFlowTypes(types);
    RegisterFrameWallTypes(types);
    RegisterFrontendTypes(types);
    RegisterGameInputTypes(types);
    RegisterLevelTypes(types);
    RegisterQuestTypes(types);
    RegisterShapeTypes(types);
    RegisterTriggerTypes(types);
    RegisterWorldCameraTypes(types);
    RegisterWorldTypes(types);
}
