/*
 * Puts a noise map's texture and scroll settings on a renderer's shared material, so other
 * renderers using that material show them too. SetNoiseScrolling stands outside the class and
 * writes the same three shader values to the material it is given.
 */
#include "core/geometry/map_display.h"

#include "engine/scene/type.h"

using namespace engine;

void MapDisplay::Describe(Type<MapDisplay>& type)
{
    type.Field("textureRender", &MapDisplay::textureRender);
}

void MapDisplay::DrawNoiseMap(const NoiseMap& map)
{
    textureRender->SharedMaterial()->SetMainTexture(map.ToTexture());
}

void MapDisplay::UpdateMaterialParams(float speedX, float speedY, float fps)
{
    if (const AssetRef<Material> material = textureRender->SharedMaterial())
        SetNoiseScrolling(*material, speedX, speedY, fps);
}

void SetNoiseScrolling(Material& material, float speedX, float speedY, float fps)
{
    material.SetFloat("_SpeedX", speedX);
    material.SetFloat("_SpeedY", speedY);
    material.SetFloat("_FPS", fps);
}
