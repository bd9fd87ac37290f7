#pragma once

#include "engine/base/shapes.h"
#include "engine/scene/type_info.h"

/// The small values that say where things go in an interface.
namespace engine {

enum class LayoutAxis { Horizontal, Vertical };

/// A vector's component along an axis.
inline float& Along(Vec2& vector, LayoutAxis axis)
{
    return axis == LayoutAxis::Horizontal ? vector.x : vector.y;
}

inline float Along(const Vec2& vector, LayoutAxis axis)
{
    return axis == LayoutAxis::Horizontal ? vector.x : vector.y;
}

/// Room kept free inside a rectangle. Authored as one number, as [x, y], or as [left, bottom, right, top].
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    /// Both sides of each axis together.
    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Inside(const Rect& rect) const;
};

/// Where content lies in a box with room to spare, in shares from the bottom left. Authored as "topLeft", "center"...
struct Alignment {
    Vec2 share{0.5F};
};

/// Two corners, in shares of a parent's rectangle. Authored as an alignment, or as "stretch", "stretchTop"...
struct Anchors {
    Vec2 min{0.5F};
    Vec2 max{0.5F};
};

void ReadValue(Insets& value, const DataNode& node, const ReadContext& context);
void ReadValue(Alignment& value, const DataNode& node, const ReadContext& context);
void ReadValue(Anchors& value, const DataNode& node, const ReadContext& context);

} // namespace engine
