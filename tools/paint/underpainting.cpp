#include "tools/paint/underpainting.h"

#include "tools/paint/rasteriser.h"

#include <fmt/format.h>

namespace paint {
namespace {

/// Pixels around a trimmed part: room for its ragged edge, and for a texture filter beyond that.
constexpr int kMargin = 4;

/// Pixels per SVG unit of the quick rendering that finds where a part lies.
constexpr double kSurveyDensity = 0.25;
/// Survey pixels around what was found, for tips too thin to show in it.
constexpr int kSurveySlack = 3;

std::string ToText(const Box& box)
{
    return fmt::format("{} {} {} {}", box.corner.x, box.corner.y, box.size.x, box.size.y);
}

Box ToBox(Region region, double density)
{
    return {glm::dvec2(region.corner) / density, glm::dvec2(region.size) / density};
}

Region PixelsOver(const Box& box, double density)
{
    const glm::ivec2 corner = glm::floor(box.corner * density);
    return {corner, glm::ivec2(glm::ceil((box.corner + box.size) * density)) - corner};
}

Region Grow(Region region, int margin)
{
    return {region.corner - margin, region.size + 2 * margin};
}

Region Intersect(Region first, Region second)
{
    const glm::ivec2 corner = glm::max(first.corner, second.corner);
    return {corner, glm::min(first.corner + first.size, second.corner + second.size) - corner};
}

/// The sheet with only one layer showing. The others become definitions, so that they can still be used.
Element Isolate(const Sheet& sheet, const Layer& shown)
{
    Element hidden{.name = "defs", .children = sheet.symbols};
    for (const Layer& layer : sheet.layers)
        if (&layer != &shown)
            hidden.children.insert(hidden.children.end(), layer.shapes.begin(), layer.shapes.end());

    std::vector<Element> shapes = shown.shapes;
    shapes.insert(shapes.begin(), std::move(hidden));
    if (shown.copy)
        shapes.insert(shapes.begin(), *shown.copy);
    return sheet.Holding(std::move(shapes));
}

/// The sheet is nested in a window, not given another viewBox, so that its percentages keep their meaning.
Image RenderWindow(const std::string& svg, const Box& window, glm::ivec2 size)
{
    return Rasterise(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox="{}">{}</svg>)",
                    ToText(window), svg),
        size);
}

/// The pixels within `bounds` that are drawn on, and the image of all of them.
std::pair<Region, Image> RenderRegion(const std::string& svg, Region bounds, double density)
{
    Image image = RenderWindow(svg, ToBox(bounds, density), bounds.size);
    const Region visible = VisibleRegion(image);
    return {Region{bounds.corner + visible.corner, visible.size}, std::move(image)};
}

std::optional<Underpainting> RenderBoxed(const std::string& svg, const Box& box, double density)
{
    Image image = RenderWindow(svg, box, glm::max(glm::round(box.size * density), 1.0));
    if (VisibleRegion(image).IsEmpty())
        return std::nullopt;
    return Underpainting{std::move(image), glm::round(box.corner * density), box};
}

std::optional<Underpainting> RenderTrimmed(const std::string& svg, const Box& viewBox, double density)
{
    const Region found = RenderRegion(svg, PixelsOver(viewBox, kSurveyDensity), kSurveyDensity).first;
    const Box estimate = found.IsEmpty() ? viewBox : ToBox(Grow(found, kSurveySlack), kSurveyDensity);
    const Region bounds = Intersect(PixelsOver(estimate, density), PixelsOver(viewBox, density));
    const auto [visible, image] = RenderRegion(svg, bounds, density);
    if (visible.IsEmpty())
        return std::nullopt;
    const Region kept = Grow(visible, kMargin);
    return Underpainting{Crop(image, {kept.corner - bounds.corner, kept.size}), kept.corner, ToBox(kept, density)};
}

} // namespace

std::optional<Underpainting> RenderLayer(const Sheet& sheet, const Layer& layer)
{
    const std::string svg = ToXml(Isolate(sheet, layer));
    return layer.box ? RenderBoxed(svg, *layer.box, layer.density) : RenderTrimmed(svg, sheet.viewBox, layer.density);
}

} // namespace paint
