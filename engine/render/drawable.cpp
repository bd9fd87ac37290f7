/*
 * Enters a drawable in the roster that `DrawOrder` collects from.
 */
#include "engine/render/drawable.h"

#include "engine/render/draw_order.h"

namespace engine {

void Drawable::OnEnabled()
{
    DrawOrder::Get().drawables.Add(*this);
}

} // namespace engine
