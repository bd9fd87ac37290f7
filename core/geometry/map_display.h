#pragma once

#include "core/geometry/noise.h"
#include "engine/render/renderer.h"

/// Shows a noise map on a renderer's shared material.
class MapDisplay : public engine::Component {
public:
    static void Describe(engine::Type<MapDisplay>& type);

    void DrawNoiseMap(const NoiseMap& map);
    void UpdateMaterialParams(float speedX, float speedY, float fps);

    engine::Ref<engine::Renderer> textureRender;
};

/// Tells a material's shader how fast to scroll its noise, and in how many steps a second.
void SetNoiseScrolling(engine::Material& material, float speedX, float speedY, float fps);
