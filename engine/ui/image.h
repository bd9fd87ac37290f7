#pragma once

#include "engine/render/sprite_shapes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// What becomes of a picture whose shape is not its rectangle's.
enum class ImageFit {
    Stretch,
    /// As large as fits inside.
    Keep,
    /// As small as covers it all, cut off at the edges.
    Cover,
};

/// A picture in a rectangle, or without one a plain square of colour. A picture with borders is drawn in nine slices.
class Image : public Graphic, public ILayoutElement {
public:
    static void Describe(Type<Image>& type);

    const AssetRef<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(AssetRef<Sprite> sprite);
    /// How much of its width shows, from the left.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// The picture's size as it was drawn: a unit of its sheet is a unit of the canvas.
    Vec2 NativeSize() const;

    LayoutSizes WantedSizes(LayoutAxis axis) const override;
    /// Gives a rectangle that has no size, and does not stretch, the picture's.
    void OnValidate() override;

private:
    void AddShapes(DrawList& list, DrawState state, Color shade) override;

    SpriteDrawMode DrawMode() const;
    float UnitsPerPixel() const;

    AssetRef<Sprite> _sprite;
    std::optional<SpriteDrawMode> _drawMode;
    ImageFit _fit = ImageFit::Stretch;
    float _fillAmount = 1;
    float _sliceScale = 1;
    bool _fillsCenter = true;
};

} // namespace engine
