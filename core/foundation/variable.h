/*
 * Holds values in shared assets that several objects can read and change, and lets a field choose
 * between such an asset and a constant of its own. A change by an amount runs through `Value`,
 * `Add` and `SetValue`, with the arithmetic supplied by the deriving type. The references look the
 * value up at each call and keep no copy of the variable's value, so a later `SetValue` shows in
 * the next read.
 */
#pragma once

#include "engine/scene/type.h"

namespace Brackenloft::Core::ScriptableVariables {

// The arithmetic that a value type brings to `Variable`, which stays abstract until both methods
// are defined.
template <class T>
class ICalc {
public:
    virtual T Add(T t1, T t2) const = 0;
    virtual T Subtract(T t1, T t2) const = 0;

protected:
    // Protected and not virtual, so nothing can be deleted through a pointer to this base.
    ~ICalc() = default;
};

/// The base of an asset that holds one value for everybody who holds the asset. A change notifies nobody.
template <class T>
class Variable : public engine::DataAsset, public ICalc<T> {
public:
    static void Describe(engine::Type<Variable>& type)
    {
        using Change = void (Variable::*)(T);
        // The casts pick the overloads that take a plain value; the bare names would be ambiguous.
        type.Field("_value", &Variable::_value)
            .Operation("SetValue", static_cast<Change>(&Variable::SetValue))
            .Operation("ApplyChange", static_cast<Change>(&Variable::ApplyChange));
    }

    // Exact comparison by `==`, so fractions that differ only by rounding count as different.
    virtual bool Equals(T other) const { return Value() == other; }
    virtual T Value() const { return _value; }
    operator T() const { return Value(); }

    virtual void SetValue(T value) { _value = value; }
    void SetValue(const Variable& value) { SetValue(value.Value()); }
    // Goes through the virtual methods, so a type that overrides `Value` or `SetValue` keeps its
    // say. For a `Vector2Variable` at (1, 2), an amount of (3, -1) stores (4, 1).
    void ApplyChange(T amount) { SetValue(this->Add(Value(), amount)); }
    void ApplyChange(const Variable& amount) { ApplyChange(amount.Value()); }

private:
    T _value{};
};

class Vector2Variable : public Variable<engine::Vec2> {
public:
    engine::Vec2 Add(engine::Vec2 t1, engine::Vec2 t2) const override { return t1 + t2; }
    engine::Vec2 Subtract(engine::Vec2 t1, engine::Vec2 t2) const override { return t1 - t2; }
};

/// A shared text. It is no `Variable`, because texts have no arithmetic.
class StringVariable : public engine::DataAsset {
public:
    static void Describe(engine::Type<StringVariable>& type)
    {
        type.Field("value", &StringVariable::_value).Operation("SetValue", &StringVariable::SetValue);
    }

    // Refers to the stored text itself, so a reference that is kept shows later changes and must
    // not outlive the asset.
    const std::string& Value() const { return _value; }
    void SetValue(const std::string& value) { _value = value; }

private:
    std::string _value;
};

/// An authored choice between a constant and a variable.
template <class T>
struct ScriptVariableReference {
    static void Describe(engine::Type<ScriptVariableReference>& type)
    {
        type.Field("UseConstant", &ScriptVariableReference::UseConstant)
            .Field("ConstantValue", &ScriptVariableReference::ConstantValue)
            .Field("Variable", &ScriptVariableReference::Variable);
    }

    ScriptVariableReference() = default;
    // `UseConstant` stays true, so the given value is in force at once.
    explicit ScriptVariableReference(T value) : ConstantValue(value) {}

    // `Variable` must be set whenever `UseConstant` is false; with a constant it is not touched.
    T Value() const { return UseConstant ? ConstantValue : Variable->Value(); }
    operator T() const { return Value(); }

    bool UseConstant = true;
    T ConstantValue{};
    // The type is written with its namespace because the field has the same name as the template.
    engine::AssetRef<ScriptableVariables::Variable<T>> Variable;
};

/// The same for texts.
struct StringReference {
    static void Describe(engine::Type<StringReference>& type)
    {
        type.Field("useConstant", &StringReference::useConstant)
            .Field("constantValue", &StringReference::constantValue)
            .Field("variable", &StringReference::variable);
    }

    StringReference() = default;
    explicit StringReference(std::string value) : constantValue(std::move(value)) {}

    // Both branches are stored strings of the same type, so no temporary is made and the reference
    // stays valid after the return.
    const std::string& Value() const { return useConstant ? constantValue : variable->Value(); }
    operator const std::string&() const { return Value(); }

    bool useConstant = true;
    std::string constantValue;
    engine::AssetRef<StringVariable> variable;
};

} // namespace Brackenloft::Core::ScriptableVariables
