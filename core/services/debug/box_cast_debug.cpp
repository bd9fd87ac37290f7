/*
 * Draws, in every update, a box at the object's position and the spot where that box would land.
 */
#include "core/services/debug/box_cast_debug.h"

#include "core/foundation/debug_extensions.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/type.h"

using namespace engine;

void BoxCastDebug::Describe(Type<BoxCastDebug>& type)
{
    type.Field("_halfExtents", &BoxCastDebug::_halfExtents);
}

void BoxCastDebug::OnUpdate()
{
    const Vec3 position = Owner().Position();
    Brackenloft::Core::BLDebugExtensions::DebugCube(position, _halfExtents, kBlue, 0, true);
    // The cast starts at the object's position with the same half extents as the drawn box;
    // without a hit, no point is drawn.
    if (const std::optional<RaycastHit> hit = Physics3D::BoxCast({position, -kUp}, _halfExtents))
        DebugLines::DrawPoint(hit->point, kGreen, 1);
}
