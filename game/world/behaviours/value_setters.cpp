/*
 * Small components that pass a value on to an animator, a transform, a rectangle or a material.
 * Two of them act by themselves on creation; the others wait for an event to call a described
 * operation. Names and places are authored, so one component serves one target, and the value
 * comes from the caller, from authored data or from a random range.
 */
#include "game/world/behaviours/value_setters.h"

#include "core/foundation/bl_random.h"

using namespace engine;
using namespace Brackenloft::Core;

void AnimatorHelpers::Describe(Type<AnimatorHelpers>& type)
{
    type.Field("_animator", &AnimatorHelpers::_animator)
        .Field("_variableName", &AnimatorHelpers::_variableName)
        .Operation("SetBool", &AnimatorHelpers::SetBool)
        .Operation("SetFloat", &AnimatorHelpers::SetFloat)
        .Operation("SetInt", &AnimatorHelpers::SetInt)
        .Operation("SetTrigger", &AnimatorHelpers::SetTrigger);
}

void AnimatorHelpers::OnCreated()
{
    // An animator on the same object wins over the authored one, which stays in use only if there
    // is none. If neither exists, the setters have nothing to act on and must not be called.
    if (const Ref<Animator> own = GetComponent<Animator>())
        _animator = own;
}

void AnimatorSetRandomFloatOnCreated::Describe(Type<AnimatorSetRandomFloatOnCreated>& type)
{
    type.Field("_floatName", &AnimatorSetRandomFloatOnCreated::_floatName)
        .Field("_range", &AnimatorSetRandomFloatOnCreated::_range);
}

void AnimatorSetRandomFloatOnCreated::OnCreated()
{
    // Drawn once, at creation, and not changed here again. The object needs an animator of its
    // own, as there is no authored one to fall back on.
    GetComponent<Animator>()->SetFloat(_floatName, BLRandom::RangeMinMax(_range));
}

void SetLocalPositionHelper::Describe(Type<SetLocalPositionHelper>& type)
{
    type.Field("_localPosition", &SetLocalPositionHelper::_localPosition)
        .Operation("SetLocalPosition_UE", &SetLocalPositionHelper::SetLocalPosition_UE);
}

void SetRectTransSizeDeltaHelper::Describe(Type<SetRectTransSizeDeltaHelper>& type)
{
    type.Field("_rectTransform", &SetRectTransSizeDeltaHelper::_rectTransform)
        .Field("_sizeDelta", &SetRectTransSizeDeltaHelper::_sizeDelta)
        .Field("_anchorPosition", &SetRectTransSizeDeltaHelper::_anchorPosition)
        .Operation("Set", &SetRectTransSizeDeltaHelper::Set);
}

void SetRectTransSizeDeltaHelper::Set()
{
    _rectTransform->SetSizeDelta(_sizeDelta);
    _rectTransform->SetAnchoredPosition(_anchorPosition);
}

void SetShaderVectorHelper::Describe(Type<SetShaderVectorHelper>& type)
{
    type.Base<ShaderPropertySetter>().Operation("SetShaderVector", &SetShaderVectorHelper::SetShaderVector);
}

void SetShaderVectorHelper::SetShaderVector(Vec4 value)
{
    // Without a material the call does nothing, so an event may fire before one is there.
    if (TargetMaterial())
        TargetMaterial()->SetVector(TargetProperty(), value);
}
