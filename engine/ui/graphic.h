#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// On a graphic's object: changes the material that it is drawn with. Several are asked in component order, enabled
/// or not, whenever that material has been marked dirty.
class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual AssetRef<Material> GetModifiedMaterial(const AssetRef<Material>& base) = 0;
};

/// Something that a canvas draws in a rectangle, and that the pointer can hit there.
class Graphic : public UiElement {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// A widget's response to the pointer, which multiplies the colour.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    bool IsHitAt(Vec3 worldPoint) const;

    /// Its own, or else the default one.
    const AssetRef<Material>& GetMaterial() const { return _material ? _material : Material::Default(); }
    void SetMaterial(AssetRef<Material> material);
    /// What the modifiers make of it.
    const AssetRef<Material>& MaterialForRendering();
    void SetMaterialDirty() { _isMaterialDirty = true; }

    /// `alpha` and `clip` are what the groups and masks round it ask for.
    void Draw(DrawList& list, float alpha, const std::optional<Rect>& clip);

    /// Whatever changes its layout says so itself, so a fade costs none.
    void OnAnimated() override {}

protected:
    /// `shade` is for multiplying its colours by.
    virtual void AddShapes(DrawList& list, DrawState state, Color shade) = 0;

private:
    Color _color = kWhite;
    Color _tint = kWhite;
    bool _isRaycastTarget = true;
    AssetRef<Material> _material;
    AssetRef<Material> _modifiedMaterial;
    bool _isMaterialDirty = true;
};

} // namespace engine
