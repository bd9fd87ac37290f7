#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Draws a shape in the world with materials, which it shares with others until somebody asks for its own.
class Renderer : public Drawable {
public:
    using Materials = std::vector<AssetRef<Material>>;

    static void Describe(Type<Renderer>& type);

    /// What it draws with now; changing one changes everything that shares it. An empty slot draws nothing.
    const Materials& SharedMaterials() const { return _materials; }
    AssetRef<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    /// The same, after replacing each by a copy that only this renderer uses, if that has not been done yet.
    const Materials& OwnMaterials();
    AssetRef<Material> OwnMaterial();

    void SetMaterials(Materials materials) { _materials = std::move(materials); }
    /// Replaces the first.
    void SetMaterial(AssetRef<Material> material);

    virtual Bounds WorldBounds() const = 0;

    bool IsSeenIn(const View& view) const override;
    int RenderQueue() const override;

protected:
    /// Null for an empty slot, and beyond the last.
    const Material* MaterialAt(size_t slot) const
    {
        return slot < _materials.size() ? _materials[slot].get() : nullptr;
    }

private:
    Materials _materials{Material::Default()};
    /// The copies that it made.
    std::vector<Ref<Material>> _copies;
};

} // namespace engine
