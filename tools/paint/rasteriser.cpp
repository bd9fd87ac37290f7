/*
 * Renders SVG text at a given size. Draw lets librsvg paint through cairo straight into a grid of
 * packed pixels, and Unpremultiply then turns each one into the straight alpha that Image holds.
 */
#include "tools/paint/rasteriser.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace paint {
namespace {

/// A longer side is a slip in a box or a density, and more than many graphics cards could show.
constexpr int kLongestSide = 8192;

using Pixels = Grid<std::uint32_t>;

void Draw(std::string_view svg, Pixels& pixels)
{
    // The surface borrows the grid's memory, so `pixels` must outlive it. The grid starts at zero,
    // which is fully transparent.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.Cells().data()),
                                            CAIRO_FORMAT_ARGB32, pixels.Width(), pixels.Height(),
                                            pixels.Width() * int(sizeof(std::uint32_t))),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(pixels.Width()), double(pixels.Height())};

    // Freed on every way out, including the throw below, which copies the message first.
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        throw std::runtime_error(error->message);
    // Cairo may hold back drawing until a flush, and the caller reads the memory directly.
    cairo_surface_flush(surface.get());
}

glm::vec4 Unpremultiply(std::uint32_t argb)
{
    const auto channel = [argb](int shift) { return float(std::uint8_t(argb >> shift)); };
    const float alpha = channel(24);
    if (alpha == 0)
        return glm::vec4(0);
    // Colour and alpha share the same scale, so their ratio already runs from 0 to 1: red 64 under
    // alpha 128 gives 0.5. Only alpha needs dividing by kByteMax.
    return {glm::vec3(channel(16), channel(8), channel(0)) / alpha, alpha / kByteMax};
}

} // namespace

Image Rasterise(std::string_view svg, glm::ivec2 size)
{
    // Clamping changes a size with any side below 1 or above the limit, so both are refused before
    // memory is allocated.
    if (glm::clamp(size, 1, kLongestSide) != size)
        throw std::runtime_error(fmt::format("a picture cannot be {} x {} pixels", size.x, size.y));
    Pixels pixels(size);
    Draw(svg, pixels);
    Image image(size);
    image.ForEach([&](int x, int y) { image.At(x, y) = Unpremultiply(pixels.At(x, y)); });
    return image;
}

} // namespace paint
