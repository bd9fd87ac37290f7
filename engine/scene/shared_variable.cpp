#include "engine/scene/shared_variable.h"

namespace engine {

void BoolVariable::Describe(Type<BoolVariable>& type)
{
    type.Base<SharedVariable>().Operation("Toggle", &BoolVariable::Toggle);
}

void BoolVariableListener::Describe(Type<BoolVariableListener>& type)
{
    type.Field("variable", &BoolVariableListener::_variable).Field("onValue", &BoolVariableListener::_onValue);
}

void BoolVariableListener::OnEnabled()
{
    _variable->changed.Add(*this, [this](bool value) { _onValue.Raise(value); });
}

void BoolVariableListener::OnStarted()
{
    _onValue.Raise(_variable->Value());
}

void BoolVariableListener::OnDisabled()
{
    _variable->changed.Remove(*this);
}

} // namespace engine
