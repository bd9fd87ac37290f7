/*
 * Enters the game manager, the scene loader and two more types in the given registry.
 */
#include "game/flow/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_load_manager.h"
#include "game/flow/save_active.h"

void RegisterFlowTypes(engine::TypeRegistry& types)
{
    types.Add<Vesk2::GameManager, Vesk2::LevelLoadManager, SaveActive, SceneEnumSO>();
}
