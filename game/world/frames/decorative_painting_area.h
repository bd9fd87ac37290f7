#pragma once

#include "engine/base/curve.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Hangs a wall with framed paintings, up and to the right of its object. One seed always gives the same wall.
class DecorativePaintingArea : public engine::Component {
public:
    struct TextureRect {
        engine::Rect rect;
        engine::AssetRef<engine::Texture> texture;
    };

    static void Describe(engine::Type<DecorativePaintingArea>& type);

    /// Replaces the wall's frames. It seeds the shared random generator.
    void CalculateFramesAndOrderThemDebug();
    void RefreshGameSeed();
    void DeleteAllPaintings();

    /// Of the latest wall.
    int32_t Seed() const { return _seed; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    /// In the order in which they are to be placed.
    std::vector<TextureRect> DrawPaintingRects() const;
    void Hang(const engine::Rect& place, const engine::AssetRef<engine::Texture>& painting);

    float _width = 0;
    float _height = 0;
    std::vector<engine::Curve> _frameProfiles;
    std::vector<engine::AssetRef<engine::Texture>> _paintings;
    engine::Vec2 _minMaxWidth{};
    float _frameThickness = 0;
    float _frameDepth = 0;
    engine::Rect _area;
    std::vector<engine::Rect> _packedRects;
    float _positionIncrement = 0.1F;
    float _scaleDecrement = 0.01F;
    engine::AssetRef<engine::Material> _frameMaterial;
    engine::AssetRef<engine::Shader> _canvasShader;
    bool _randomSeed = false;
    int32_t _seed = 0;
    int32_t _gameSeed = 0;
    int _curveSampleCount = 20;
    float _spacing = 0;
};
