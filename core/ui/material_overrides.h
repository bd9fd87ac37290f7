#pragma once

#include "engine/ui/graphic.h"

/// Lets an animation drive the material of one graphic, and leaves the shared asset as it is.
namespace UIMaterialOverrides {

/// On a direct child of an overridden graphic: sets one property of its material.
class IMaterialPropertyModifier {
public:
    virtual ~IMaterialPropertyModifier() = default;

    virtual const std::string& PropertyName() const = 0;
    virtual void SetPropertyName(const std::string& name) = 0;
    virtual bool Enabled() const = 0;
    virtual void ApplyModifiedProperty(engine::Material& material) const = 0;
    virtual void ResetPropertyToDefault() = 0;
};

/// The base of material modifiers that have their graphic rebuild its material when they come and go.
class GraphicMaterialModifier : public engine::Component, public engine::IMaterialModifier {
public:
    void SetMaterialDirty() const;

protected:
    void OnEnabled() override { SetMaterialDirty(); }
    void OnDisabled() override { SetMaterialDirty(); }
};

/// The base of material modifiers that work on a copy of their own, which is reused while the shader stays the same.
class BufferedMaterialModifier : public GraphicMaterialModifier {
public:
    engine::AssetRef<engine::Material> GetModifiedMaterial(const engine::AssetRef<engine::Material>& base) override;

protected:
    virtual void ModifyMaterial(engine::Material& material) = 0;

private:
    engine::AssetRef<engine::Material> _bufferedMaterial;
};

/// Applies its children's property overrides to its graphic's material. Of two for one property, the later wins.
class GraphicMaterialOverride : public BufferedMaterialModifier {
public:
    /// In child order. The list is good until the next call, or until the material is next rebuilt.
    const std::vector<engine::Ref<IMaterialPropertyModifier>>& GetModifiers(bool includeInactive);

private:
    void ModifyMaterial(engine::Material& material) override;

    std::vector<engine::Ref<IMaterialPropertyModifier>> _modifiers;
};

/// Has its graphic drawn with another material altogether.
class GraphicMaterialReplacer : public GraphicMaterialModifier {
public:
    static void Describe(engine::Type<GraphicMaterialReplacer>& type);

    const engine::AssetRef<engine::Material>& GetMaterial() const { return material; }
    void SetMaterial(engine::AssetRef<engine::Material> replacement);

    engine::AssetRef<engine::Material> GetModifiedMaterial(const engine::AssetRef<engine::Material>& base) override;

private:
    engine::AssetRef<engine::Material> material;
};

} // namespace UIMaterialOverrides
