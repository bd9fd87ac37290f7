/*
 * Describes autoUpdate on top of the fields inherited from NoiseParameters.
 */
#include "core/geometry/map_generator.h"

#include "engine/scene/type.h"

using namespace engine;

void MapGenerator::Describe(Type<MapGenerator>& type)
{
    type.Base<NoiseParameters>().Field("autoUpdate", &MapGenerator::autoUpdate);
}
