/*
 * Changes the material a graphic is drawn with, at the moment the graphic asks for it. One
 * modifier returns a replacement outright; the other copies the incoming material into a buffer
 * and lets its active children write their properties into that copy. A change is not applied
 * directly: it marks the graphic dirty, and the rebuild comes back through GetModifiedMaterial.
 */
#include "core/ui/material_overrides.h"

#include "engine/scene/type.h"

using namespace engine;

namespace UIMaterialOverrides {

void GraphicMaterialModifier::SetMaterialDirty() const
{
    if (const Ref<Graphic> graphic = GetComponent<Graphic>())
        graphic->SetMaterialDirty();
}

AssetRef<Material> BufferedMaterialModifier::GetModifiedMaterial(const AssetRef<Material>& base)
{
    if (!IsEnabled() || !base)
        return base;
    if (!_bufferedMaterial || _bufferedMaterial->GetShader() != base->GetShader()) {
        _bufferedMaterial = MakeAsset<Material>(base->GetShader());
        _bufferedMaterial->SetName(base->Name() + " OVERRIDE");
    }
    // Copying afresh wipes the overrides of the last rebuild, so a property whose child has been
    // disabled falls back to the value in the base.
    _bufferedMaterial->CopyPropertiesFrom(*base);
    ModifyMaterial(*_bufferedMaterial);
    return _bufferedMaterial;
}

const std::vector<Ref<IMaterialPropertyModifier>>& GraphicMaterialOverride::GetModifiers(bool includeInactive)
{
    _modifiers.clear();
    for (const auto& child : Owner().Children()) {
        child->ForEachComponent<IMaterialPropertyModifier>([&](IMaterialPropertyModifier& modifier) {
            if (includeInactive || (child->IsActiveSelf() && modifier.Enabled()))
                _modifiers.emplace_back(modifier);
        });
    }
    return _modifiers;
}

void GraphicMaterialOverride::ModifyMaterial(Material& material)
{
    for (const Ref<IMaterialPropertyModifier>& modifier : GetModifiers(false))
        modifier->ApplyModifiedProperty(material);
}

void GraphicMaterialReplacer::Describe(Type<GraphicMaterialReplacer>& type)
{
    type.Field("material", &GraphicMaterialReplacer::material)
        .Operation("SetMaterial", &GraphicMaterialReplacer::SetMaterial);
}

void GraphicMaterialReplacer::SetMaterial(AssetRef<Material> replacement)
{
    material = std::move(replacement);
    SetMaterialDirty();
}

AssetRef<Material> GraphicMaterialReplacer::GetModifiedMaterial(const AssetRef<Material>& base)
{
    // A graphic cannot be drawn with no material at all.
    return IsEnabled() && base && material ? material : base;
}

} // namespace UIMaterialOverrides
