#pragma once

#include "core/geometry/map_display.h"
#include "core/geometry/noise_parameters.h"

namespace Brackenloft::Core::Perlin_Noise {

/// Gives a material a repeating noise texture, and the numbers by which its shader scrolls it.
class SupplyNoiseTexture : public NoiseParameters {
public:
    static void Describe(engine::Type<SupplyNoiseTexture>& type);

    void GenerateMap(engine::Vec2 localOffset);
    void UpdateMaterial();

    void OnValidate() override;

protected:
    void OnCreated() override { GenerateMap(offset); }
    void OnDestroyed() override;

private:
    std::string _textureNameShader;
    engine::AssetRef<engine::Texture> _cachedNoiseTexture;
    engine::AssetRef<engine::Material> _material;
    float _noiseToUVScaleX = 0;
    float _noiseToUVScaleY = 0;
    float _speedX = 0;
    float _speedY = 0;
    float _fps = 0;
    engine::Vec2 _textureScale{};
    engine::Ref<MapDisplay> _mapDisplay;
};

} // namespace Brackenloft::Core::Perlin_Noise
