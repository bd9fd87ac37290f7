#include "core/foundation/register_types.h"

#include "core/foundation/game_event_listener.h"
#include "core/foundation/layer_stack.h"
#include "core/foundation/set_position_axis_to_float_variable.h"
#include "core/foundation/singleton_asset.h"
#include "core/foundation/text_replacer.h"
#include "core/foundation/variable_operations.h"
#include "engine/scene/type_registry.h"

void RegisterFoundationTypes(engine::TypeRegistry& types)
{
    using namespace Brackenloft::Core;
    using namespace ScriptableEvents;
    using namespace ScriptableVariables;
    types.Add<Singleton::ScriptableSingletons, LayerStack>();
    types.Add<VoidEvent, StringEvent, ConditionalIntEvent, VoidEventListener, StringEventListener>();
    types.Add<Vector2Variable, StringVariable, ArithmeticOperationType, FloatOperation, IntOperation>();
    types.Add<Gearwick::Variables::TextReplacer, BL::Core::VariableBinding::SetPositionAxisToFloatVariable>();
}
