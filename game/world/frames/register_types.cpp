/*
 * Adds the painting area and painting frame components to the registry it is given.
 */
#include "game/world/frames/register_types.h"

#include "engine/scene/type_registry.h"
#include "game/world/frames/decorative_painting_area.h"
#include "game/world/frames/painting_frame.h"

void RegisterFrameWallTypes(engine::TypeRegistry& types)
{
    types.Add<DecorativePaintingArea, PaintingFrame>();
}
