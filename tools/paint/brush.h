#pragma once

#include <string_view>
#include <vector>

namespace paint {

/// One covering of the picture with strokes of one size. Lengths are baked pixels.
struct Coat {
    float radius;
    /// A stroke is laid wherever the colour is off by more than this, as a root mean square...
    float tolerance;
    /// ...and in this share of all other places.
    float scatter;
};

/// A manner of painting, chosen by a sheet's `data-brush`.
struct Brush {
    std::string_view name;
    /// From broad to fine. Without any, the picture stays as drawn.
    std::vector<Coat> coats{};
    /// Scales how far a stroke's colour strays from the underpainting's.
    float variety = 0;
    /// How far, in radii, a stroke may slip over an edge.
    float looseness = 0;
    /// Scales the light and shade on the ridges of the paint.
    float relief = 0;
    /// How far, in pixels, lines wander from where they were drawn.
    float tremor = 0;
    /// How far, in pixels, the silhouette frays.
    float raggedness = 0;
};

/// Throws if there is no such brush.
const Brush& FindBrush(std::string_view name);

} // namespace paint
