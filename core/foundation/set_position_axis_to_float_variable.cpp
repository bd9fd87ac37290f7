/*
 * Reads one coordinate of the object's position on each update and stores it in the shared float.
 */
#include "core/foundation/set_position_axis_to_float_variable.h"

using namespace engine;

namespace BL::Core::VariableBinding {

void SetPositionAxisToFloatVariable::Describe(Type<SetPositionAxisToFloatVariable>& type)
{
    type.Field("_intVariable", &SetPositionAxisToFloatVariable::_intVariable)
        .Field("_axis", &SetPositionAxisToFloatVariable::_axis);
}

void SetPositionAxisToFloatVariable::OnUpdate()
{
    // The axis becomes an index below, 0 for X to 2 for Z, so any other value has to throw first.
    if (!IsDeclared(_axis))
        throw ArgumentOutOfRange("_axis", _axis);
    _intVariable->SetValue(Owner().Position()[static_cast<int>(_axis)]);
}

} // namespace BL::Core::VariableBinding
