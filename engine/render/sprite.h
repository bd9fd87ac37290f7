#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A texture that knows its size in the world and where it turns. Every baked picture is one, and is its own texture.
class Sprite : public Texture {
public:
    static void Describe(Type<Sprite>& type);
    /// Reads a baked picture's description; its pixels are decoded later.
    static AssetRef<Sprite> Load(const std::string& name);

    using Texture::Texture;

    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// As a share of the size, from the bottom left.
    Vec2 Pivot() const { return _pivot; }
    /// The nine-slice borders in pixels: left, bottom, right, top.
    Vec4 Border() const { return _border; }

    Vec2 WorldSize() const { return Vec2(Size()) / _pixelsPerUnit; }
    /// What it covers round its pivot, in world units.
    Rect Area() const { return AreaAtSize(WorldSize()); }
    Rect AreaAtSize(Vec2 size) const { return Rect::FromCorners(-_pivot * size, (1.0F - _pivot) * size); }

    /// Where its pivot was drawn, from the origin of its sheet.
    Vec2 Place() const { return _place; }
    /// Its drawing order within its sheet.
    int Order() const { return _order; }
    bool SharesSheetWith(const Sprite& other) const;

    void OnLoaded() override;

private:
    float _pixelsPerUnit = 100;
    Vec2 _pivot{0.5F};
    Vec4 _border{};
    Vec2 _place{};
    int _order = 0;
};

} // namespace engine
