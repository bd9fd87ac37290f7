#pragma once

#include "engine/base/service.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Hairlines in the world that help a developer see what code does. Only a development build shows them.
class DebugLines : public Service<DebugLines> {
public:
    struct Line {
        Vec3 from{};
        Vec3 to{};
        Color color;
        /// Whether solid meshes in front of it hide it.
        bool depthTest = true;
        double endTime = 0;
        uint64_t firstFrame = 0;
    };

    /// A duration of 0 is this frame only.
    static void DrawLine(Vec3 from, Vec3 to, Color color, float duration = 0, bool depthTest = true);
    /// A cross of three lines, each `size` long.
    static void DrawPoint(Vec3 point, Color color, float size, float duration = 0, bool depthTest = true);

    /// The lines of the latest frame.
    static const std::vector<Line>& All() { return Get()._lines; }

    void DropExpired();
    void Draw(DrawList& list) const;

private:
    std::vector<Line> _lines;
};

} // namespace engine
