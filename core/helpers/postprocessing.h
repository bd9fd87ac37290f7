#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace Brackenloft::Core {

/// Sends its camera's picture through a material.
class PostprocessingBuiltInOnePass : public engine::ImageEffect {
public:
    static void Describe(engine::Type<PostprocessingBuiltInOnePass>& type);

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    engine::AssetRef<engine::Material> postprocessMaterial;
};

/// Sends its camera's picture through a material's pass 0, and the result through its pass 1.
class PostprocessingBuiltInTwoPass : public engine::ImageEffect {
public:
    static void Describe(engine::Type<PostprocessingBuiltInTwoPass>& type);

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    engine::AssetRef<engine::Material> postprocessMaterial;
};

} // namespace Brackenloft::Core
