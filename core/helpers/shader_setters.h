#pragma once

#include "engine/render/material.h"
#include "engine/scene/shared_variable.h"

namespace Brackenloft::Core {

/// The base of components that write one property of a material: the authored one, or else their renderer's own.
class ShaderPropertySetter : public engine::Component {
public:
    static void Describe(engine::Type<ShaderPropertySetter>& type);

protected:
    void OnCreated() override;

    /// Empty when there is none to write to.
    const engine::AssetRef<engine::Material>& TargetMaterial() const { return _material; }
    engine::PropertyId TargetProperty() const { return _varNamePropertyID; }

private:
    std::string _varName;
    engine::AssetRef<engine::Material> _material;
    engine::PropertyId _varNamePropertyID;
};

/// Lets an event set a float of a material.
class SetShaderFloatHelper : public ShaderPropertySetter {
public:
    static void Describe(engine::Type<SetShaderFloatHelper>& type);

    void SetShaderFloat(float value);
};

/// Keeps a float of a material equal to a shared variable.
class SetShaderFloatFromVariable : public ShaderPropertySetter {
public:
    static void Describe(engine::Type<SetShaderFloatFromVariable>& type);

protected:
    void OnUpdate() override;

private:
    engine::AssetRef<engine::FloatVariable> _value;
};

/// Gives a float of its renderer's material a random value, so that copies of one thing look different.
class SetRandomShaderFloat : public engine::Component {
public:
    static void Describe(engine::Type<SetRandomShaderFloat>& type);

protected:
    void OnStarted() override;

private:
    std::string _shaderVariableRef;
    engine::Vec2 _randomRange{0};
    float _randomRangeScale = 1;
};

} // namespace Brackenloft::Core
