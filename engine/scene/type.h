#pragma once

#include "engine/scene/read_value.h"

namespace engine {

/// A value that an animation can drive, and its form as up to four numbers.
template <class T>
concept Animatable = std::is_arithmetic_v<T> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Color>;

template <Animatable T>
Vec4 ToNumbers(const T& value)
{
    if constexpr (std::same_as<T, Color>)
        return value.ToVector();
    else if constexpr (std::same_as<T, Vec2>)
        return {value, 0, 0};
    else if constexpr (std::same_as<T, Vec3>)
        return {value, 0};
    else
        return Vec4(value);
}

template <Animatable T>
T FromNumbers(Vec4 numbers)
{
    if constexpr (std::same_as<T, Color>)
        return Color::FromVector(numbers);
    else if constexpr (std::is_integral_v<T>)
        return static_cast<T>(std::lround(numbers.x));
    else if constexpr (std::is_floating_point_v<T>)
        return numbers.x;
    else
        return T(numbers);
}

/// What a component, asset or record declares its authored fields and bindable operations on, once, in
///
///     static void Describe(engine::Type<Hole>& type);
///
/// A type with nothing to add to its base needs no `Describe`.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Takes over what a base class declares. `Component`'s own declarations are always there.
    template <class BaseClass>
    Type& Base()
    {
        static_assert(std::derived_from<T, BaseClass> && std::derived_from<BaseClass, Object>);
        RunDescribe(&BaseClass::Describe);
        return *this;
    }

    template <class Value, class Class>
    Type& Field(std::string name, Value Class::*member)
    {
        CustomField(std::move(name), [member](T& self, const DataNode& node, const ReadContext& context) {
            ReadValue(self.*member, node, context);
        });
        if constexpr (Animatable<Value>)
            MakeAnimatable<Value>(member, [member](T& self, Value value) { self.*member = value; });
        return *this;
    }

    /// A field that is set through a function. The setter may run before the creation step.
    template <class Getter, class Setter>
    Type& Property(std::string name, Getter get, Setter set)
    {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        CustomField(std::move(name), [get, set](T& self, const DataNode& node, const ReadContext& context) {
            Value value = std::invoke(get, self);
            ReadValue(value, node, context);
            std::invoke(set, self, std::move(value));
        });
        if constexpr (Animatable<Value>)
            MakeAnimatable<Value>(get, set);
        return *this;
    }

    /// A field that `read(T&, const DataNode&, const ReadContext&)` sets in a way of its own.
    template <class Reader>
    Type& CustomField(std::string name, Reader read)
    {
        _info.fields.push_back(
            {std::move(name), [read](void* target, const DataNode& node, const ReadContext& context) {
                 read(Cast(target), node, context);
             }});
        return *this;
    }

    template <class Result, class Class, class... Argument>
    Type& Operation(std::string name, Result (Class::*operation)(Argument...))
    {
        return AddOperation<Argument...>(std::move(name), operation);
    }

    template <class Result, class Class, class... Argument>
    Type& Operation(std::string name, Result (Class::*operation)(Argument...) const)
    {
        return AddOperation<Argument...>(std::move(name), operation);
    }

    /// For a static member function, or a function without captures.
    template <class Result, class... Argument>
    Type& Operation(std::string name, Result (*operation)(Argument...))
    {
        return AddOperation<Argument...>(std::move(name), [operation](T&, Argument... value) { operation(value...); });
    }

private:
    friend const TypeInfo& TypeOf<T>();

    /// `Described` is the class that declared the function, which may be a base.
    template <class Described>
    void RunDescribe(void (*describe)(Type<Described>&))
    {
        Type<Described> type(_info);
        describe(type);
    }

    static T& Cast(const void* target)
    {
        using Root = std::conditional_t<std::derived_from<T, Object>, Object, T>;
        return static_cast<T&>(*static_cast<Root*>(const_cast<void*>(target)));
    }

    template <class Value, class Getter, class Setter>
    void MakeAnimatable(Getter get, Setter set)
    {
        FieldInfo& field = _info.fields.back();
        field.getNumbers = [get](const void* target) { return ToNumbers<Value>(std::invoke(get, Cast(target))); };
        field.setNumbers = [set](void* target, Vec4 value) {
            std::invoke(set, Cast(target), FromNumbers<Value>(value));
        };
    }

    template <class Argument>
    static decltype(auto) Unpack(const std::any& argument)
    {
        const auto& carried = std::any_cast<const Carried<Argument>&>(argument);
        if constexpr (std::derived_from<std::remove_cvref_t<Argument>, Object>)
            return *carried;
        else
            return carried;
    }

    template <class... Argument, class Function>
    Type& AddOperation(std::string name, Function operation)
    {
        static_assert(sizeof...(Argument) <= 1, "a bound operation takes one argument at most");
        OperationInfo& info = _info.operations.emplace_back(OperationInfo{std::move(name)});
        info.call = [operation](Object& target, [[maybe_unused]] const std::any& argument) {
            std::invoke(operation, static_cast<T&>(target), Unpack<Argument>(argument)...);
        };
        if constexpr (sizeof...(Argument) == 1) {
            info.argumentType.emplace(typeid(Carried<Argument>)...);
            info.readArgument = [](const DataNode& node, const ReadContext& context) {
                return std::any(Read<Carried<Argument>>(node, context)...);
            };
        }
        return *this;
    }

    TypeInfo& _info;
};

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo described = [] {
        TypeInfo info{TypeName<T>()};
        Type<T> type(info);
        if constexpr (std::derived_from<T, Component>)
            type.template Base<Component>();
        type.RunDescribe(&T::Describe);
        if constexpr (std::derived_from<T, Object>)
            info.isInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        if constexpr (std::derived_from<T, Object> && std::default_initializable<T>)
            info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        return info;
    }();
    return described;
}

} // namespace engine
