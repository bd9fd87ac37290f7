/*
 * Repaints a picture coat by coat. For each coat, Sow walks a grid of cells fixed to the sheet,
 * picks at most one start in each and shuffles them; a planner then turns each seed into a stroke
 * for the canvas. Coats must run in order, because later ones look for the errors that earlier
 * ones left. Finish turns the result into an image.
 */
#include "tools/paint/painter.h"

#include "tools/paint/finish.h"
#include "tools/paint/freehand.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace paint {
namespace {

/// The distance between strokes, in radii.
constexpr float kSpacing = 1.2f;

// Broad strokes follow the large forms and narrow ones the small.
constexpr float kBroadRadius = 5;
constexpr int kBroadFlowCell = 10;
constexpr int kNarrowFlowCell = 3;

/// Where a stroke will begin, and when.
struct Seed {
    // In pixels of the picture, not of the sheet.
    glm::vec2 start;
    float turn;
    Dice dice;
};

class Painter {
public:
    Painter(const Image& underpainting, glm::ivec2 corner, const Brush& brush)
        : _underpainting(underpainting), _corner(corner), _brush(brush), _canvas(underpainting),
          _broadFlow(underpainting, corner, kBroadFlowCell), _narrowFlow(underpainting, corner, kNarrowFlowCell)
    {
    }

    Image Paint()
    {
        for (const Coat& coat : _brush.coats) {
            const Flow& flow = coat.radius >= kBroadRadius ? _broadFlow : _narrowFlow;
            const StrokePlanner planner(_underpainting, flow, _brush, coat.radius);
            for (const Seed& seed : Sow(coat))
                _canvas.Lay(planner.Plan(seed.start, seed.dice));
        }
        return Finish(_canvas, _underpainting, _corner, _brush);
    }

private:
    /// A whole coat is decided before any of it is laid; otherwise one changed stroke could set off all the rest.
    std::vector<Seed> Sow(const Coat& coat) const
    {
        // Also salts the dice, so coats of different spacing draw different numbers. It is a
        // divisor below, so a radius must be large enough not to round to 0; 1.7 gives 2.
        const int spacing = int(std::lround(coat.radius * kSpacing));
        // Rounds down even below zero: with a corner at -10 and a spacing of 26 the first cell is
        // -1. Plain integer division would give 0 and miss the strip before the sheet's origin.
        const glm::ivec2 first = glm::floor(glm::vec2(_corner) / float(spacing));
        const glm::ivec2 end = _corner + _underpainting.Size();
        std::vector<Seed> seeds;
        for (glm::ivec2 cell = first; cell.y * spacing < end.y; ++cell.y) {
            for (cell.x = first.x; cell.x * spacing < end.x; ++cell.x) {
                Dice dice(cell, spacing);
                // Braces evaluate from left to right, so the stored dice has already moved past
                // the draw for `turn`, and the planner gets fresh numbers.
                if (const auto start = ChooseStart({cell * spacing - _corner, glm::ivec2(spacing)}, coat, dice))
                    seeds.push_back({*start, dice.Share(), dice});
            }
        }
        // Stable, so that equal turns keep their row order and the result does not hang on the
        // library's sort.
        std::ranges::stable_sort(seeds, {}, &Seed::turn);
        return seeds;
    }

    std::optional<glm::vec2> ChooseStart(Region cell, const Coat& coat, Dice& dice) const
    {
        if (dice.Share() >= coat.scatter)
            return WorstPoint(cell, coat.tolerance);
        // The offset spans half a cell each way, so the start falls anywhere in the cell, even
        // past the picture's border. Nearest then judges it by the closest border pixel.
        const glm::vec2 start = glm::vec2(cell.corner) + glm::vec2(cell.size) * (0.5f + dice.Offset(0.5f));
        return _underpainting.Nearest(start).a > 0 ? std::optional(start) : std::nullopt;
    }

    /// Nothing if the cell as a whole is good enough, which leaves edges loose but brings back a lost detail.
    std::optional<glm::vec2> WorstPoint(Region cell, float tolerance) const
    {
        const glm::ivec2 low = glm::max(cell.corner, 0);
        const glm::ivec2 high = glm::min(cell.corner + cell.size, _underpainting.Size());
        std::optional<glm::vec2> worst;
        float worstError = 0;
        float total = 0;
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const float error = _canvas.ErrorAt(x, y);
                total += error;
                if (error > worstError) {
                    worstError = error;
                    worst = PixelCentre(x, y);
                }
            }
        }
        // Compares the mean square with the tolerance, without dividing. At radius 6 and tolerance
        // 0.065 the cell has 49 pixels and the limit is about 0.207, so one opaque pixel that is
        // 0.5 off in one channel is enough. The full area counts even where the border cuts the
        // cell.
        return total > tolerance * tolerance * float(cell.size.x * cell.size.y) ? worst : std::nullopt;
    }

    // The canvas refers to this image too, so it must outlive the painter and stay unchanged
    // meanwhile.
    const Image& _underpainting;
    glm::ivec2 _corner;
    const Brush& _brush;
    Canvas _canvas;
    Flow _broadFlow;
    Flow _narrowFlow;
};

} // namespace

Image Repaint(Image underpainting, glm::ivec2 corner, const Brush& brush)
{
    // Has to come before the freehand copy, which interpolates between pixels and would otherwise
    // mix the colour of clear ones into the edges.
    BleedColour(underpainting);
    if (brush.coats.empty())
        return underpainting;
    // From here on the wandering copy is the model: flow, errors and silhouette are all taken from
    // it.
    underpainting = CopyFreehand(underpainting, corner, brush.tremor);
    return Painter(underpainting, corner, brush).Paint();
}

} // namespace paint
