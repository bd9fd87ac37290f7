/*
 * Recolours textures in three ways: a flood over adjoining texels of one colour, a sweep that
 * follows a reference's alpha, and a fill that spreads through the reference's open texels. The
 * flood works on a copy of the colours and writes it back once; the other two edit raw bytes, can
 * pause between frames and apply the texture themselves. The spreading fill keeps its state in one
 * shared object, which Continue advances round by round through delayed callbacks.
 */
#include "minigames/drawing/bitmap_fills.h"

#include "engine/base/errors.h"
#include "engine/tween/tweens.h"
#include "minigames/drawing/bitmap_drawing.h"

#include <cstring>
#include <queue>

using namespace engine;

namespace Ambergill::BitmapDrawing::BitmapDrawingExtensions {
namespace {

// Squared, so colours count as equal within a distance of 0.00001, far less than one 8-bit step of
// about 0.004.
constexpr float kSameColorSquaredDistance = 1e-10F;
// Below 1/255, so that for 8-bit alpha only a byte of 0 counts as closed.
constexpr float kLeastOpenAlpha = 0.0001F;
constexpr float kPauseSeconds = 0.001F;

bool AreSame(Color a, Color b)
{
    const Vec4 difference = (a - b).ToVector();
    return glm::dot(difference, difference) < kSameColorSquaredDistance;
}

Point StartPoint(const Texture& texture, int startX, int startY)
{
    if (startX < 0 || startX >= texture.Width())
        throw ArgumentOutOfRange("startX", startX);
    if (startY < 0 || startY >= texture.Height())
        throw ArgumentOutOfRange("startY", startY);
    return {startX, TransformToLeftTop_y(startY, texture.Height())};
}

// Diagonal neighbours are left out, so a fill cannot slip through a border whose texels touch only
// at their corners.
template <class Visit>
void ForEachNeighbour(Point point, Vec2Int size, Visit visit)
{
    const auto [x, y] = point;
    for (const Point next : {Point(x - 1, y), Point(x + 1, y), Point(x, y - 1), Point(x, y + 1)})
        if (next.X >= 0 && next.X < size.x && next.Y >= 0 && next.Y < size.y)
            visit(next);
}

Color32 ReadTexel(std::span<const uint8_t> bytes, size_t index)
{
    const std::span<const uint8_t> texel = bytes.subspan(index * sizeof(Color32), sizeof(Color32));
    return {texel[0], texel[1], texel[2], texel[3]};
}

void WriteTexel(std::span<uint8_t> bytes, size_t index, Color32 color)
{
    std::memcpy(&bytes[index * sizeof color], &color, sizeof color);
}

/// The colour that a fill lays down over one texel of its reference.
struct Paint {
    Color32 color;
    bool multiply = false;

    Color32 Over(Color32 reference) const
    {
        // White in the reference keeps the paint's channel and black stays black; 128 with 200
        // gives 25600 / 255, cut to 100. The product is an int, so it does not wrap at a byte.
        const auto shade = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / UINT8_MAX); };
        if (!multiply)
            return color;
        return {shade(reference.r, color.r), shade(reference.g, color.g), shade(reference.b, color.b), color.a};
    }
};

// Everything a paused fill needs to go on. The texture must stay declared before isFilled, whose
// initializer reads its size.
struct BucketFill {
    AssetRef<Texture> texture;
    AssetRef<Texture> reference;
    Paint paint;
    Color32 edgeColor;
    std::stop_token token;
    /// None for a fill that never pauses.
    std::optional<int> pixelsPerFrame;

    std::queue<Point> frontier{};
    /// The edge colour may have alpha, so the reference alone cannot tell what has been filled.
    std::vector<bool> isFilled = std::vector<bool>(static_cast<size_t>(texture->Width()) * texture->Height());
    FillTask::Status status = FillTask::Status::Running;

    /// True when it stopped for a pause.
    bool Spread()
    {
        const std::span<uint8_t> texels = texture->EditRawData();
        const std::span<uint8_t> references = reference->EditRawData();
        int filled = 0;
        while (!frontier.empty() && !token.stop_requested()) {
            const Point point = frontier.front();
            frontier.pop();
            ForEachNeighbour(point, texture->Size(), [&](Point next) {
                const size_t index = next.X + static_cast<size_t>(next.Y) * texture->Width();
                const Color32 under = ReadTexel(references, index);
                // The start is not marked beforehand, so an open neighbour that spreads back to it
                // paints it through the reference like the rest.
                if (under.a == 0 || isFilled[index])
                    return;
                // Marking on entry to the queue keeps two neighbours from queuing the same texel.
                isFilled[index] = true;
                WriteTexel(texels, index, paint.Over(under));
                WriteTexel(references, index, edgeColor);
                frontier.push(next);
                ++filled;
            });
            // Checked after all neighbours of a texel, so a round can pass the limit by up to
            // three. The frontier may be empty by then, and the next round only ends the fill.
            if (pixelsPerFrame && filled >= *pixelsPerFrame)
                return !token.stop_requested();
        }
        return false;
    }
};

void Continue(const std::shared_ptr<BucketFill>& fill)
{
    const bool isPaused = fill->Spread();
    if (!fill->token.stop_requested())
        fill->texture->Apply();
    if (!isPaused) {
        fill->status = FillTask::Status::Completed;
        return;
    }
    // The callback holds the shared pointer, which keeps the frontier and the fill's texture
    // references alive through the pause even if the caller drops its task.
    Tweens::Delay(*fill->texture, kPauseSeconds, [fill] {
        if (fill->token.stop_requested())
            fill->status = FillTask::Status::Cancelled;
        else
            Continue(fill);
    });
}

} // namespace

void FloodFill(Texture& texture, int startX, int startY, Color newColor)
{
    const Point start = StartPoint(texture, startX, startY);
    Flat2DArray pixels(texture.Height(), texture.Width(), texture.GetPixels());
    const Color oldColor = pixels(start.X, start.Y);
    // Without this, recoloured texels would still match the old colour and be queued without end.
    if (AreSame(oldColor, newColor))
        return;

    pixels(start.X, start.Y) = newColor;
    for (std::queue<Point> frontier({start}); !frontier.empty(); frontier.pop()) {
        ForEachNeighbour(frontier.front(), texture.Size(), [&](Point next) {
            if (!AreSame(pixels(next.X, next.Y), oldColor))
                return;
            pixels(next.X, next.Y) = newColor;
            frontier.push(next);
        });
    }
    texture.SetPixels(pixels.data);
}

Routine FillAllPixelFromRefTex(AssetRef<Texture> texture, AssetRef<Texture> refTex, Color newColor,
                               std::stop_token token, bool multiply, bool animateFill, int pixelsPerFrame)
{
    const Paint paint{Color32::From(newColor), multiply};
    const std::span<uint8_t> texels = texture->EditRawData();
    const std::span<const uint8_t> references = refTex->RawData();
    // The shorter buffer sets the limit, so neither is accessed past its end.
    const size_t count = std::min(texels.size(), references.size()) / sizeof(Color32);

    int filled = 0;
    for (size_t index = 0; index < count; ++index) {
        const Color32 under = ReadTexel(references, index);
        if (under.a <= 1)
            continue;
        WriteTexel(texels, index, paint.Over(under));
        // Only painted texels count towards a pause, and only in an animated fill. The token is
        // consulted just after this, so without animation a stop has no effect.
        if (!animateFill || ++filled < pixelsPerFrame)
            continue;
        if (token.stop_requested())
            break;
        texture->Apply();
        filled = 0;
        co_await EndOfFrame();
    }
    texture->Apply();
}

FillTask BucketFillBlackCircumferenceAsync(const AssetRef<Texture>& texture, const AssetRef<Texture>& bwRefTex,
                                           int startX, int startY, Color newColor, Color edgeColor,
                                           std::stop_token token, bool multiply, bool animateFill, int pixelsPerFrame)
{
    const Point start = StartPoint(*texture, startX, startY);
    if (texture->Format() != TextureFormat::RGBA8 || bwRefTex->Format() != TextureFormat::RGBA8 ||
        texture->Size() != bwRefTex->Size()) {
        throw std::invalid_argument("a bucket fill needs two RGBA8 textures of one size");
    }
    // A closed start, or one already in the new colour, gives a task that is complete from the
    // outset, and neither texture changes.
    if (bwRefTex->GetPixel(start.X, start.Y).a < kLeastOpenAlpha ||
        AreSame(texture->GetPixel(start.X, start.Y), newColor)) {
        return FillTask(std::make_shared<FillTask::Status>(FillTask::Status::Completed));
    }

    const auto fill = std::make_shared<BucketFill>(
        BucketFill{texture, bwRefTex, Paint{Color32::From(newColor), multiply}, Color32::From(edgeColor),
                   std::move(token), animateFill ? std::optional(pixelsPerFrame) : std::nullopt});
    texture->SetPixel(start.X, start.Y, newColor);
    fill->frontier.push(start);
    Continue(fill);
    // Shares ownership of the whole fill while pointing only at its status, so the status stays
    // readable for as long as the caller keeps the task.
    return FillTask({fill, &fill->status});
}

} // namespace Ambergill::BitmapDrawing::BitmapDrawingExtensions
