/*
 * Holds the table of brushes and finds one by its exact name, so that a painter can lay its coats
 * in the order listed.
 */
#include "tools/paint/brush.h"

#include <fmt/format.h>

#include <stdexcept>

namespace paint {

const Brush& FindBrush(std::string_view name)
{
    // Static, so a returned reference stays good for the whole run. Where there are coats, the
    // first has scatter 1, which Share never reaches, so every cell draws a random start there
    // instead of being tested for error.
    static const Brush kBrushes[] = {
        {.name = "scene",
         .coats = {{22, 0, 1}, {12, 0.06f, 0.14f}, {6, 0.065f, 0.025f}, {3, 0.085f, 0}, {1.7f, 0.27f, 0}},
         .variety = 1.15f,
         .looseness = 0.85f,
         .relief = 1.1f,
         .tremor = 3.2f,
         .raggedness = 1.5f},
        {.name = "figure",
         .coats = {{13, 0, 1}, {7, 0.06f, 0.18f}, {3.4f, 0.065f, 0.015f}, {1.7f, 0.15f, 0}},
         .variety = 1.1f,
         .looseness = 0.65f,
         .relief = 1,
         .tremor = 2,
         .raggedness = 1.3f},
        {.name = "fine",
         .coats = {{7, 0, 1}, {3.5f, 0.05f, 0.2f}, {1.5f, 0.09f, 0}},
         .variety = 0.65f,
         .looseness = 0.25f,
         .relief = 0.7f,
         .tremor = 0.8f,
         .raggedness = 0.6f},
        {.name = "none"},
    };
    for (const Brush& brush : kBrushes)
        if (brush.name == name)
            return brush;
    throw std::runtime_error(fmt::format("there is no brush \"{}\"", name));
}

} // namespace paint
