/*
 * Registers the concrete triggers and conditions with the type registry. The shared bases
 * OverheadAction and AnyContactListener are left out, being abstract; a new concrete type needs
 * its own entry here.
 */
#include "game/world/triggers/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/world/triggers/action_triggers.h"
#include "game/world/triggers/complete_level_trigger.h"
#include "game/world/triggers/conditions.h"
#include "game/world/triggers/player_reporters.h"
#include "game/world/triggers/screen_transition_trigger.h"

void RegisterTriggerTypes(engine::TypeRegistry& types)
{
    using namespace Vesk2;
    types.Add<ScreenTransitionTrigger, CompleteLevelTrigger, ActionListTrigger, PlayerOverheadButtonTrigger>();
    types.Add<OnPlayerTrigger2DEventHook, OnPlayerEnterExitFrame, IsPlayerCollision2D, StringEqualTo>();
}
