/*
 * Generates a noise texture from the inherited parameters and shares it through a material, and
 * through a MapDisplay if one is set. Creation runs GenerateMap, which caches the texture before
 * UpdateMaterial hands it over. Validation only pushes the cached texture and shader numbers
 * again, so changed noise parameters show after the next GenerateMap.
 */
#include "core/geometry/supply_noise_texture.h"

#include "engine/scene/type.h"

using namespace engine;

namespace Brackenloft::Core::Perlin_Noise {

void SupplyNoiseTexture::Describe(Type<SupplyNoiseTexture>& type)
{
    type.Base<NoiseParameters>()
        .Field("_textureNameShader", &SupplyNoiseTexture::_textureNameShader)
        .Field("_material", &SupplyNoiseTexture::_material)
        .Field("_noiseToUVScaleX", &SupplyNoiseTexture::_noiseToUVScaleX)
        .Field("_noiseToUVScaleY", &SupplyNoiseTexture::_noiseToUVScaleY)
        .Field("_speedX", &SupplyNoiseTexture::_speedX)
        .Field("_speedY", &SupplyNoiseTexture::_speedY)
        .Field("_fps", &SupplyNoiseTexture::_fps)
        .Field("_textureScale", &SupplyNoiseTexture::_textureScale)
        .Field("mapDisplay", &SupplyNoiseTexture::_mapDisplay)
        .Operation("GenerateMap", &SupplyNoiseTexture::GenerateMap)
        .Operation("UpdateMaterial", &SupplyNoiseTexture::UpdateMaterial);
}

// The argument is used in place of the offset field, which only creation passes in. The display
// builds its own texture from the same map.
void SupplyNoiseTexture::GenerateMap(Vec2 localOffset)
{
    const NoiseMap map =
        Noise::GenerateNoiseMap(mapWidth, mapHeight, seed, noiseScale, octaves, persistance, lacunarity, localOffset);
    _cachedNoiseTexture = map.ToTexture();
    // UVs that scroll beyond 0..1 then wrap round instead of hitting an edge.
    _cachedNoiseTexture->SetWrap(TextureWrap::Repeat);
    UpdateMaterial();
    if (_mapDisplay) {
        _mapDisplay->DrawNoiseMap(map);
        _mapDisplay->UpdateMaterialParams(_speedX, _speedY, _fps);
    }
}

void SupplyNoiseTexture::UpdateMaterial()
{
    if (!_material)
        return;
    _material->SetTexture(_textureNameShader, _cachedNoiseTexture);
    _material->SetFloat("_MyScaleX", _noiseToUVScaleX);
    _material->SetFloat("_MyScaleY", _noiseToUVScaleY);
    SetNoiseScrolling(*_material, _speedX, _speedY, _fps);
    _material->SetVector("_TextureScale", {_textureScale, 0, 0});
}

void SupplyNoiseTexture::OnValidate()
{
    // Runs first to bring the inherited parameters within their limits.
    NoiseParameters::OnValidate();
    UpdateMaterial();
    if (_mapDisplay)
        _mapDisplay->UpdateMaterialParams(_speedX, _speedY, _fps);
}

// The material's texture is cleared only while it is still the cached one, so a texture set by
// someone else stays.
void SupplyNoiseTexture::OnDestroyed()
{
    // The material may outlive the scene, and would keep the texture alive.
    if (_material && _material->GetTexture(_textureNameShader) == _cachedNoiseTexture)
        _material->SetTexture(_textureNameShader, nullptr);
    _cachedNoiseTexture = nullptr;
}

} // namespace Brackenloft::Core::Perlin_Noise
