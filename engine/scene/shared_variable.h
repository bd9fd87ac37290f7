#pragma once

#include "engine/scene/type.h"

namespace engine {

/// One value that every holder of the asset shares, for things that must agree without knowing each other.
template <class T>
class SharedVariable : public DataAsset {
public:
    static void Describe(Type<SharedVariable>& type)
    {
        type.Field("value", &SharedVariable::_value).Operation("SetValue", &SharedVariable::SetValue);
    }

    virtual T Value() const { return _value; }

    void SetValue(T value)
    {
        if (std::exchange(_value, value) != value)
            changed.Raise(value);
    }

    Event<T> changed;

private:
    T _value{};
};

class BoolVariable : public SharedVariable<bool> {
public:
    static void Describe(Type<BoolVariable>& type);

    void Toggle() { SetValue(!Value()); }
};

class IntVariable : public SharedVariable<int> {};
class FloatVariable : public SharedVariable<float> {};

/// A constant or a shared variable. Authored as a plain value, or as `{variable: NAME}`.
template <class T>
struct VariableReference {
    T constant{};
    AssetRef<SharedVariable<T>> variable;

    T Value() const { return variable ? variable->Value() : constant; }
};

template <class T>
void ReadValue(VariableReference<T>& reference, const DataNode& node, const ReadContext& context)
{
    if (node.IsMap())
        ReadValue(reference.variable, node.Require("variable"), context);
    else
        ReadValue(reference.constant, node, context);
}

using IntReference = VariableReference<int>;
using FloatReference = VariableReference<float>;

/// An authored test of a value.
template <class T>
class Condition : public DataAsset {
public:
    virtual bool Call(T value) const = 0;
};

/// Hands a bool variable's value to authored bindings: on its first frame, and whenever it changes while enabled.
class BoolVariableListener : public Component {
public:
    static void Describe(Type<BoolVariableListener>& type);

protected:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    AssetRef<BoolVariable> _variable;
    Event<bool> _onValue;
};

} // namespace engine
