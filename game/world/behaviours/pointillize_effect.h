#pragma once

#include "engine/render/camera.h"
#include "engine/render/shader.h"

/// Replaces its camera's picture by a texture that a compute shader has repainted in dots.
class PointillizeTest : public engine::ImageEffect {
public:
    static void Describe(engine::Type<PointillizeTest>& type);

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

private:
    void PrepareTarget();
    void Paint();

    engine::AssetRef<engine::ComputeShader> _computeShader;
    engine::AssetRef<engine::RenderTexture> _rt;
    float _srcTextureResolutionMultiplier = 1;
    engine::AssetRef<engine::Texture> _srcTexture;
    engine::Vec2 _radius{0};
    engine::Vec2 _randomMinMax{0};
};
