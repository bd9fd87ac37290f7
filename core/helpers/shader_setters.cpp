/*
 * Writes float properties of materials: on request, in every update from a shared variable, or
 * once with a random value. The first two ways share ShaderPropertySetter, whose OnCreated has to
 * settle the material and the property before a subclass writes. SetRandomShaderFloat stands apart
 * and goes straight to its renderer's own material.
 */
#include "core/helpers/shader_setters.h"

#include "core/foundation/bl_random.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Brackenloft::Core {
namespace {

AssetRef<Material> OwnMaterialOf(const SceneObject& object)
{
    // An object without a renderer gives an empty reference, which callers test before they write.
    const Ref<Renderer> renderer = object.GetComponent<Renderer>();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

} // namespace

void ShaderPropertySetter::Describe(Type<ShaderPropertySetter>& type)
{
    type.Field("_varName", &ShaderPropertySetter::_varName).Field("_material", &ShaderPropertySetter::_material);
}

void ShaderPropertySetter::OnCreated()
{
    // The name becomes an ID once, here, so a later change of _varName has no effect on the
    // writes.
    _varNamePropertyID = _varName;
    // An authored material wins; the renderer is consulted only when none was set.
    if (!_material)
        _material = OwnMaterialOf(Owner());
}

void SetShaderFloatHelper::Describe(Type<SetShaderFloatHelper>& type)
{
    type.Base<ShaderPropertySetter>().Operation("SetShaderFloat", &SetShaderFloatHelper::SetShaderFloat);
}

void SetShaderFloatHelper::SetShaderFloat(float value)
{
    if (TargetMaterial())
        TargetMaterial()->SetFloat(TargetProperty(), value);
}

void SetShaderFloatFromVariable::Describe(Type<SetShaderFloatFromVariable>& type)
{
    type.Base<ShaderPropertySetter>().Field("_value", &SetShaderFloatFromVariable::_value);
}

void SetShaderFloatFromVariable::OnUpdate()
{
    if (!_value) {
        // Disabling the component after the message keeps the error from being logged again in
        // each frame.
        Log::Error("{}: has no variable to read", Path());
        SetEnabled(false);
        return;
    }
    if (TargetMaterial())
        TargetMaterial()->SetFloat(TargetProperty(), _value->Value());
}

void SetRandomShaderFloat::Describe(Type<SetRandomShaderFloat>& type)
{
    type.Field("_shaderVariableRef", &SetRandomShaderFloat::_shaderVariableRef)
        .Field("_randomRange", &SetRandomShaderFloat::_randomRange)
        .Field("_randomRangeScale", &SetRandomShaderFloat::_randomRangeScale);
}

void SetRandomShaderFloat::OnStarted()
{
    // The scale is applied after the draw: a draw of 1.5 with a scale of 10 writes 15.
    if (const AssetRef<Material> material = OwnMaterialOf(Owner()))
        material->SetFloat(_shaderVariableRef, BLRandom::RangeMinMax(_randomRange) * _randomRangeScale);
}

} // namespace Brackenloft::Core
