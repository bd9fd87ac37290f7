/*
 * Keeps world-space lines until their time is up, and turns each into a thin quad that faces the
 * camera. `Draw` only reads them, so several views can show the same lines; `DropExpired` removes
 * them.
 */
#include "engine/render/debug_lines.h"

#include "engine/base/time.h"

namespace engine {
namespace {

constexpr float kPixelsWide = 1.5F;

} // namespace

void DebugLines::DrawLine(Vec3 from, Vec3 to, Color color, float duration, bool depthTest)
{
    Get()._lines.push_back({from, to, color, depthTest, Time::Now() + duration, Time::Frame()});
}

void DebugLines::DrawPoint(Vec3 point, Color color, float size, float duration, bool depthTest)
{
    for (const Vec3 axis : {kUp, kRight, kForward})
        DrawLine(point - axis * size / 2.0F, point + axis * size / 2.0F, color, duration, depthTest);
}

void DebugLines::DropExpired()
{
    // A line of duration 0 ends at the very time it is added. The frame check keeps it until the
    // next frame.
    std::erase_if(_lines,
                  [](const Line& line) { return line.firstFrame < Time::Frame() && line.endTime <= Time::Now(); });
}

void DebugLines::Draw(DrawList& list) const
{
    const View& view = list.GetView();
    for (const Line& line : _lines) {
        const Vec3 side = NormalizedOrZero(glm::cross(view.Forward(), line.to - line.from)) * kPixelsWide / 2.0F;
        const auto corner = [&](Vec3 end, float sign) {
            // Scaling at each end keeps the width in pixels: at 100 pixels per unit, an end moves
            // 0.0075 units to each side.
            return Vertex{.position = end + side * sign / view.PixelsPerUnitAt(end), .color = line.color};
        };
        const std::array corners{corner(line.from, -1), corner(line.from, 1), corner(line.to, -1), corner(line.to, 1)};
        list.AddTriangles({.ignoresDepth = !line.depthTest}, Mat4(1), corners, kQuadIndices);
    }
}

} // namespace engine
