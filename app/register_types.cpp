/*
 * Hands one registry to the core, game and minigame registrations in turn.
 */
#include "app/register_types.h"

#include "core/register_types.h"
#include "game/register_types.h"
#include "minigames/register_types.h"

void RegisterAllTypes(engine::TypeRegistry& types)
{
    RegisterCoreTypes(types);
    RegisterGameTypes(types);
    RegisterMinigameTypes(types);
}
