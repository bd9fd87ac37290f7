#pragma once

#include "engine/render/line_renderer.h"

/// Outlines drawn with debug lines. A duration of 0 is this frame only.
namespace Brackenloft::Core::BLDebugExtensions {

void DebugCube(engine::Vec3 center, engine::Vec3 halfExtents, engine::Color color, float duration, bool depthTest);
/// In the plane z = 0.
void DrawRect(const engine::Rect& rect, engine::Color color, float duration, bool depthTest);

} // namespace Brackenloft::Core::BLDebugExtensions

namespace Brackenloft::Core::LineRendererExtension {

/// Makes the line a closed rectangle, half of `zOffset` behind the centre.
void DrawRectXY(engine::LineRenderer& line, engine::Vec3 center, engine::Vec2 size, engine::Color color, float width,
                float zOffset);

} // namespace Brackenloft::Core::LineRendererExtension
