#pragma once

#include "core/helpers/shader_setters.h"
#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"

/// Lets events set one parameter of an animator: its object's own, or else the authored one.
class AnimatorHelpers : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorHelpers>& type);

    void SetBool(bool value) { _animator->SetBool(_variableName, value); }
    void SetFloat(float value) { _animator->SetFloat(_variableName, value); }
    void SetInt(int value) { _animator->SetInteger(_variableName, value); }
    void SetTrigger() { _animator->SetTrigger(_variableName); }

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _variableName;
};

/// Gives a parameter of its object's animator a random value, so that copies of one figure are out of step.
class AnimatorSetRandomFloatOnCreated : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorSetRandomFloatOnCreated>& type);

protected:
    void OnCreated() override;

private:
    std::string _floatName;
    engine::Vec2 _range{0};
};

/// Lets an event put its object in an authored place.
class SetLocalPositionHelper : public engine::Component {
public:
    static void Describe(engine::Type<SetLocalPositionHelper>& type);

    void SetLocalPosition_UE() { Owner().SetLocalPosition(_localPosition); }

private:
    engine::Vec3 _localPosition{0};
};

/// Lets an event give a rectangle an authored size and place.
class SetRectTransSizeDeltaHelper : public engine::Component {
public:
    static void Describe(engine::Type<SetRectTransSizeDeltaHelper>& type);

    void Set();

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vec2 _sizeDelta{0};
    engine::Vec2 _anchorPosition{0};
};

/// Lets an event set a vector of a material.
class SetShaderVectorHelper : public Brackenloft::Core::ShaderPropertySetter {
public:
    static void Describe(engine::Type<SetShaderVectorHelper>& type);

    void SetShaderVector(engine::Vec4 value);
};
