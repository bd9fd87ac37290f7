/*
 * Judges, trims and repairs images by their alpha. Colour for clear pixels comes from ever smaller
 * copies of the image, each made by Halve and filled by BleedColour before the larger one reads
 * from it.
 */
#include "tools/paint/image.h"

#include <algorithm>

namespace paint {
namespace {

// Half of one stored step: a lower alpha rounds to 0, and one above 1 minus this rounds to 255.
constexpr float kHalfStep = 0.5f / kByteMax;

/// Below this alpha, too few bits of a rendered colour are left to rely on it alone.
constexpr float kTrustedAlpha = 0.06f;

// Colours are weighted by alpha, so clear pixels add nothing. Alpha is summed and capped, not
// averaged: four pixels of 0.02 make 0.08, which passes kTrustedAlpha although none of them did.
Image Halve(const Image& image)
{
    Image half((image.Size() + 1) / 2);
    image.ForEach([&](int x, int y) {
        const glm::vec4 pixel = image.At(x, y);
        half.At(x / 2, y / 2) += glm::vec4(glm::vec3(pixel) * pixel.a, pixel.a);
    });
    for (glm::vec4& sum : half.Cells())
        if (sum.a > 0)
            sum = {glm::vec3(sum) / sum.a, std::min(sum.a, 1.0f)};
    return half;
}

} // namespace

bool IsOpaque(const Image& image)
{
    return std::ranges::all_of(image.Cells(), [](const glm::vec4& pixel) { return pixel.a > 1 - kHalfStep; });
}

Region VisibleRegion(const Image& image)
{
    // Starting from opposite extremes leaves a negative size if no pixel is visible, which Region
    // counts as empty.
    glm::ivec2 low = image.Size();
    glm::ivec2 high(0);
    image.ForEach([&](int x, int y) {
        if (image.At(x, y).a >= kHalfStep) {
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    });
    return {low, high - low};
}

Image Crop(const Image& image, Region region)
{
    Image cropped(region.size);
    const glm::ivec2 low = glm::max(region.corner, 0);
    const glm::ivec2 high = glm::min(region.corner + region.size, image.Size());
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x)
            cropped.At(x - region.corner.x, y - region.corner.y) = image.At(x, y);
    return cropped;
}

void BleedColour(Image& image)
{
    const auto isTrusted = [](const glm::vec4& pixel) { return pixel.a >= kTrustedAlpha; };
    // Ends the recursion: sides shrink as 5, 3, 2, 1, so even a wholly transparent image gets down
    // to one cell.
    if (image.Cells().size() == 1 || std::ranges::all_of(image.Cells(), isTrusted))
        return;
    Image half = Halve(image);
    BleedColour(half);
    image.ForEach([&](int x, int y) {
        glm::vec4& pixel = image.At(x, y);
        if (isTrusted(pixel))
            return;
        const glm::vec3 around = half.Smooth(PixelCentre(x, y) / 2.0f);
        // Blending by alpha avoids a jump at the threshold: at 0.03 the pixel keeps half of its
        // own colour. Alpha itself never changes.
        pixel = {glm::mix(around, glm::vec3(pixel), pixel.a / kTrustedAlpha), pixel.a};
    });
}

} // namespace paint
