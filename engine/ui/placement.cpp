/*
 * Reads authored insets, alignments and anchors, and shrinks rectangles by insets. Alignments and
 * anchors share one table of named presets, of which alignments may use just the leading point
 * entries.
 */
#include "engine/ui/placement.h"

#include "engine/scene/read_value.h"

namespace engine {
namespace {

struct Preset {
    std::string_view name;
    Anchors anchors;
};

constexpr Anchors At(float x, float y)
{
    return {{x, y}, {x, y}};
}

// Counts the leading entries whose two corners coincide. A new point preset must go before
// "stretch" and raise this count, or alignments will not accept it.
constexpr size_t kPointPresetCount = 9;
constexpr Preset kPresets[] = {
    {"topLeft", At(0, 1)},
    {"top", At(0.5F, 1)},
    {"topRight", At(1, 1)},
    {"left", At(0, 0.5F)},
    {"center", At(0.5F, 0.5F)},
    {"right", At(1, 0.5F)},
    {"bottomLeft", At(0, 0)},
    {"bottom", At(0.5F, 0)},
    {"bottomRight", At(1, 0)},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretchTop", {{0, 1}, {1, 1}}},
    {"stretchBottom", {{0, 0}, {1, 0}}},
    {"stretchLeft", {{0, 0}, {0, 1}}},
    {"stretchRight", {{1, 0}, {1, 1}}},
    {"stretchX", {{0, 0.5F}, {1, 0.5F}}},
    {"stretchY", {{0.5F, 0}, {0.5F, 1}}},
};

// The names passed over are gathered for the error, which lists what would have been accepted.
Anchors ReadPreset(std::span<const Preset> presets, const DataNode& node)
{
    std::vector<std::string_view> names;
    for (const Preset& preset : presets) {
        if (preset.name == node.AsText())
            return preset.anchors;
        names.push_back(preset.name);
    }
    throw ContentError(node, fmt::format("'{}' is none of {}", node.AsText(), fmt::join(names, ", ")));
}

} // namespace

Rect Insets::Inside(const Rect& rect) const
{
    return {rect.x + left, rect.y + bottom, rect.width - Total().x, rect.height - Total().y};
}

void ReadValue(Insets& value, const DataNode& node, const ReadContext& /*context*/)
{
    const Vec4 sides = Read<Vec4>(node);
    const bool isPair = node.items.size() == 2;
    // A pair repeats on the opposite sides: [4, 8] gives left 4, bottom 8, right 4 and top 8.
    value = {sides.x, sides.y, isPair ? sides.x : sides.z, isPair ? sides.y : sides.w};
}

void ReadValue(Alignment& value, const DataNode& node, const ReadContext& /*context*/)
{
    // Either corner would do, since min equals max in the point presets.
    value.share = ReadPreset(std::span(kPresets).first(kPointPresetCount), node).min;
}

void ReadValue(Anchors& value, const DataNode& node, const ReadContext& /*context*/)
{
    value = ReadPreset(kPresets, node);
}

} // namespace engine
