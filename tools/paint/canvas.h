#pragma once

#include "tools/paint/stroke.h"

namespace paint {

/// Wet paint over an underpainting: a colour and a height for every pixel.
class Canvas {
public:
    explicit Canvas(const Image& underpainting);

    /// By value, so that the compiler knows that writing pixels leaves the stroke unchanged.
    void Lay(Stroke stroke);

    /// The squared distance between the colours of paint and underpainting; nothing where that is transparent.
    float ErrorAt(int x, int y) const;

    glm::vec3 ColourAt(int x, int y) const { return _paint.At(x, y); }
    float HeightAt(int x, int y) const { return _paint.Clamped(x, y).w; }

private:
    void Touch(const Stroke& stroke, int x, int y);

    const Image& _underpainting;
    /// Colour in xyz and height in w, since a stroke blends both alike.
    Grid<glm::vec4> _paint;
};

} // namespace paint
