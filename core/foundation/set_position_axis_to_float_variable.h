#pragma once

#include "engine/scene/shared_variable.h"

namespace BL::Core::VariableBinding {

/// Keeps a shared float equal to one coordinate of its object's place in the world.
class SetPositionAxisToFloatVariable : public engine::Component {
public:
    enum class Axis { X, Y, Z };

    static void Describe(engine::Type<SetPositionAxisToFloatVariable>& type);

protected:
    void OnUpdate() override;

private:
    engine::AssetRef<engine::FloatVariable> _intVariable;
    Axis _axis = Axis::X;
};

} // namespace BL::Core::VariableBinding
