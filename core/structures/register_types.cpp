/*
 * Registers this folder's pool, command and state machine types with the given registry. The
 * includes supply their definitions, and the two classes that share the name `StateMachine` are
 * kept apart by their namespaces.
 */
#include "core/structures/register_types.h"

#include "core/structures/command_executers.h"
#include "core/structures/pool_components.h"
#include "core/structures/state.h"
#include "core/structures/state_machine_callbacks.h"
#include "engine/scene/type_registry.h"

void RegisterStructureTypes(engine::TypeRegistry& types)
{
    types.Add<BL::TemplatePoolComponent, PoolListenerEvents>();
    types.Add<ActionCommandSO, CommandExecuterNonStatic, CommandExecuterStatic, CommandDataDrivenExecuter>();
    types.Add<BL::Core::StateMachine, BL::Core::State, Ostrander::StateMachine::StateMachineEvent,
              Ostrander::StateMachine::StateMachineCallbackEvents>();
}
