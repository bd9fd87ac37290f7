/*
 * Draws boxes and rectangles as outlines built from sets of four corners. CornersOf lists the
 * corners going round, an order that the other functions rely on. DrawLoop joins neighbours with
 * debug lines, while DrawRectXY loads the corners into a line renderer.
 */
#include "core/foundation/debug_extensions.h"

#include "engine/render/debug_lines.h"

using namespace engine;

namespace Brackenloft::Core {
namespace {

using Corners = std::array<Vec3, 4>;

/// Of the rectangle that reaches from `center` along two half edges, going round.
Corners CornersOf(Vec3 center, Vec3 across, Vec3 along)
{
    return {center - across - along, center + across - along, center + across + along, center - across + along};
}

Corners UprightCornersOf(Vec3 center, Vec2 size)
{
    // CornersOf takes half edges, hence the division.
    return CornersOf(center, kRight * size.x / 2.0F, kUp * size.y / 2.0F);
}

void DrawLoop(const Corners& corners, Color color, float duration, bool depthTest)
{
    // The remainder leads from the last corner back to the first, which closes the outline.
    for (size_t i = 0; i < corners.size(); ++i)
        DebugLines::DrawLine(corners[i], corners[(i + 1) % corners.size()], color, duration, depthTest);
}

} // namespace

void BLDebugExtensions::DebugCube(Vec3 center, Vec3 halfExtents, Color color, float duration, bool depthTest)
{
    // Multiplying by an axis keeps one component: kRight times (2, 3, 4) is (2, 0, 0).
    const Corners bottom = CornersOf(center - kUp * halfExtents, kRight * halfExtents, kForward * halfExtents);
    const Corners top = CornersOf(center + kUp * halfExtents, kRight * halfExtents, kForward * halfExtents);
    DrawLoop(bottom, color, duration, depthTest);
    DrawLoop(top, color, duration, depthTest);
    // Both loops list their corners in the same order, so equal indices lie one above the other.
    for (size_t i = 0; i < bottom.size(); ++i)
        DebugLines::DrawLine(bottom[i], top[i], color, duration, depthTest);
}

void BLDebugExtensions::DrawRect(const Rect& rect, Color color, float duration, bool depthTest)
{
    DrawLoop(UprightCornersOf({rect.Center(), 0}, rect.Size()), color, duration, depthTest);
}

void LineRendererExtension::DrawRectXY(LineRenderer& line, Vec3 center, Vec2 size, Color color, float width,
                                       float zOffset)
{
    line.SetPositions(UprightCornersOf(center + kForward * zOffset / 2.0F, size));
    // Only four positions are set; the loop flag adds the fourth side.
    line.SetLoop(true);
    line.SetColors(color, color);
    line.SetWidths(width, width);
}

} // namespace Brackenloft::Core
