/*
 * Adds the geometry components to the given registry; NoiseParameters is not added itself, though
 * two of them derive from it.
 */
#include "core/geometry/register_types.h"

#include "core/geometry/map_display.h"
#include "core/geometry/map_generator.h"
#include "core/geometry/supply_noise_texture.h"
#include "engine/scene/type_registry.h"

void RegisterGeometryTypes(engine::TypeRegistry& types)
{
    types.Add<MapDisplay, MapGenerator, Brackenloft::Core::Perlin_Noise::SupplyNoiseTexture>();
}
