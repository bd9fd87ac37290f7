#pragma once

#include "engine/scene/shared_variable.h"

namespace Brackenloft::Core::ScriptableVariables {

/// One of the four sums, as an asset.
class ArithmeticOperationType : public engine::DataAsset {
public:
    enum class OperationType { Plus, Minus, Multiply, Divide };

    static void Describe(engine::Type<ArithmeticOperationType>& type);

    float Apply(float a, float b) const;
    /// A result that does not fit wraps round. A quotient is cut toward zero, and is 0 for a divisor of 0.
    int Apply(int a, int b) const;

    OperationType operationType = OperationType::Plus;
};

/// A shared variable that reads as a sum of two others, worked out afresh each time. Writing to it changes no reading.
template <class T, class SharedVariable>
class VariableOperation : public SharedVariable {
public:
    static void Describe(engine::Type<VariableOperation>& type)
    {
        type.template Base<SharedVariable>()
            .Field("a", &VariableOperation::a)
            .Field("b", &VariableOperation::b)
            .Field("_operationType", &VariableOperation::_operationType);
    }

    /// Throws for one that is its own operand, however indirectly.
    T Value() const override
    {
        if (std::exchange(_isBeingRead, true))
            throw std::logic_error(fmt::format("{} depends on itself", this->Path()));
        const Reading reading{_isBeingRead};
        return _operationType->Apply(a.Value(), b.Value());
    }

    engine::VariableReference<T> a;
    engine::VariableReference<T> b;

private:
    struct Reading {
        bool& isUnderWay;
        ~Reading() { isUnderWay = false; }
    };

    engine::AssetRef<ArithmeticOperationType> _operationType;
    mutable bool _isBeingRead = false;
};

class FloatOperation : public VariableOperation<float, engine::FloatVariable> {};
class IntOperation : public VariableOperation<int, engine::IntVariable> {};

} // namespace Brackenloft::Core::ScriptableVariables
