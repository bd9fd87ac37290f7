/*
 * Gives each kind of material property a component that overrides it on the parent graphic. A
 * template holds the value and takes the material's test, read and write functions as parameters,
 * so the classes at the end hold no code of their own. A value can change through the setter, an
 * animation or a direct write found in the late update; these meet in NoteChange, which marks the
 * parent dirty, and the rebuild calls ApplyModifiedProperty.
 */
#pragma once

#include "core/ui/material_overrides.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"

namespace UIMaterialOverrides {

/// The base of components that name one property of their parent graphic's material.
class GraphicPropertyOverride : public engine::Component, public IMaterialPropertyModifier {
public:
    static void Describe(engine::Type<GraphicPropertyOverride>& type);

    const std::string& PropertyName() const override { return propertyName; }
    void SetPropertyName(const std::string& name) override;
    bool Enabled() const override { return IsEnabled(); }

    engine::Ref<GraphicMaterialOverride> ParentOverride() const;
    engine::Ref<engine::Graphic> ParentGraphic() const;

    // Without renewId the name is looked up only if no id is held yet, which spares plain value
    // changes the lookup.
    void SetMaterialDirty(bool renewId);

protected:
    // The name can be filled in as a described field, without SetPropertyName, so enabling looks
    // it up anew.
    void OnEnabled() override { SetMaterialDirty(true); }
    void OnDisabled() override { SetMaterialDirty(false); }

    // Derived from propertyName, and the key under which ApplyModifiedProperty writes the value.
    engine::PropertyId _propertyId;

private:
    std::string propertyName;
};

/// A property override with its value. `Has`, `Get` and `Set` are a material's functions for that kind of value.
template <class T, auto Has, auto Get, auto Set>
class GraphicPropertyOverrideOf : public GraphicPropertyOverride {
public:
    static void Describe(engine::Type<GraphicPropertyOverrideOf>& type)
    {
        type.template Base<GraphicPropertyOverride>()
            .Field("propertyValue", &GraphicPropertyOverrideOf::propertyValue)
            .Operation("SetPropertyValue", &GraphicPropertyOverrideOf::SetPropertyValue);
    }

    const T& PropertyValue() const { return propertyValue; }

    void SetPropertyValue(T value)
    {
        propertyValue = std::move(value);
        NoteChange();
    }

    /// Empty when the material has no such property.
    std::optional<T> GetDefaultValue(const engine::ShaderProperties& material) const
    {
        // Looks up the name itself rather than use _propertyId, so it also works before the
        // component has been enabled.
        const engine::PropertyId id = PropertyName();
        return (material.*Has)(id) ? std::optional<T>((material.*Get)(id)) : std::nullopt;
    }

    void ApplyModifiedProperty(engine::Material& material) const override
    {
        engine::ShaderProperties& properties = material;
        (properties.*Set)(_propertyId, propertyValue);
    }

    void ResetPropertyToDefault() override
    {
        const engine::Ref<engine::Graphic> graphic = ParentGraphic();
        const std::optional<T> value = graphic ? GetDefaultValue(*graphic->GetMaterial()) : std::nullopt;
        if (!value)
            engine::Log::Warning("{}: Could not retrieve material default value", Path());
        // With no parent graphic or no such property, the value still changes: it becomes zero, or
        // null for a texture.
        SetPropertyValue(value.value_or(Zero()));
    }

    void OnAnimated() override { NoteChange(); }

protected:
    void OnLateUpdate() override
    {
        // Catches writes that went past the setter and OnAnimated. An empty optional differs from
        // any value, so if nothing was noted before, the first pass notes a change.
        if (_previousValue != propertyValue)
            NoteChange();
    }

private:
    static T Zero()
    {
        // Number-like values get 0 in each component, so a colour starts with an alpha of 0 as
        // well.
        if constexpr (engine::Animatable<T>)
            return engine::FromNumbers<T>(engine::Vec4(0));
        else
            return nullptr;
    }

    void NoteChange()
    {
        // Remembering the value here keeps the late update from reporting the same change again.
        _previousValue = propertyValue;
        SetMaterialDirty(false);
    }

    T propertyValue = Zero();
    /// Empty until the first change is noted.
    std::optional<T> _previousValue;
};

class GraphicPropertyOverrideColor
    : public GraphicPropertyOverrideOf<engine::Color, &engine::Material::HasColor, &engine::Material::GetColor,
                                       &engine::Material::SetColor> {};

class GraphicPropertyOverrideFloat
    : public GraphicPropertyOverrideOf<float, &engine::Material::HasFloat, &engine::Material::GetFloat,
                                       &engine::Material::SetFloat> {};

/// For a float that its shader keeps within limits.
class GraphicPropertyOverrideRange : public GraphicPropertyOverrideFloat {};

class GraphicPropertyOverrideInt
    : public GraphicPropertyOverrideOf<int, &engine::Material::HasInt, &engine::Material::GetInt,
                                       &engine::Material::SetInt> {};

class GraphicPropertyOverrideTexture
    : public GraphicPropertyOverrideOf<engine::AssetRef<engine::Texture>, &engine::Material::HasTexture,
                                       &engine::Material::GetTexture, &engine::Material::SetTexture> {};

class GraphicPropertyOverrideVector
    : public GraphicPropertyOverrideOf<engine::Vec4, &engine::Material::HasVector, &engine::Material::GetVector,
                                       &engine::Material::SetVector> {};

} // namespace UIMaterialOverrides
