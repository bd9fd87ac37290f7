/*
 * Covers a rectangle of wall with framed paintings in a random arrangement.
 * `CalculateFramesAndOrderThemDebug` clears the old frames, seeds the generator, draws a size for
 * each painting, has the packer find places and hangs what got one. The area and the places used
 * are kept, so that `OnUpdate` can outline them outside play. Creation prepares a seed but hangs
 * nothing; that waits for the operation to be called.
 */
#include "game/world/frames/decorative_painting_area.h"

#include "core/foundation/date_time_helpers.h"
#include "core/foundation/debug_extensions.h"
#include "core/foundation/extensions.h"
#include "core/foundation/list_extensions.h"
#include "core/foundation/transform_extensions.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "game/world/frames/painting_frame.h"
#include "game/world/frames/rectangle_packer.h"

using namespace engine;
using namespace Brackenloft::Core;

namespace {

/// The timestamp outgrows 32 bits in August 2027. It wraps, so that walls still differ after that.
int32_t ClockSeed()
{
    return static_cast<int32_t>(static_cast<int64_t>(DateTimeHelpers::ConvertToUnixTimestamp(Time::Today())));
}

} // namespace

void DecorativePaintingArea::Describe(Type<DecorativePaintingArea>& type)
{
    using Self = DecorativePaintingArea;
    type.Field("_width", &Self::_width)
        .Field("_height", &Self::_height)
        .Field("_frameProfiles", &Self::_frameProfiles)
        .Field("_paintings", &Self::_paintings)
        .Field("_minMaxWidth", &Self::_minMaxWidth)
        .Field("_frameThickness", &Self::_frameThickness)
        .Field("_frameDepth", &Self::_frameDepth)
        .Field("_positionIncrement", &Self::_positionIncrement)
        .Field("_scaleDecrement", &Self::_scaleDecrement)
        .Field("_frameMaterial", &Self::_frameMaterial)
        .Field("_canvasShader", &Self::_canvasShader)
        .Field("_randomSeed", &Self::_randomSeed)
        .Field("_curveSampleCount", &Self::_curveSampleCount)
        .Field("_spacing", &Self::_spacing)
        .Operation("CalculateFramesAndOrderThemDebug", &Self::CalculateFramesAndOrderThemDebug)
        .Operation("RefreshGameSeed", &Self::RefreshGameSeed)
        .Operation("DeleteAllPaintings", &Self::DeleteAllPaintings);
}

void DecorativePaintingArea::CalculateFramesAndOrderThemDebug()
{
    // Runs before the check for paintings, so an empty list leaves the wall bare.
    DeleteAllPaintings();
    // With `_randomSeed` off, the seed stays the same until `RefreshGameSeed` runs again, so
    // repeated calls can rebuild the same wall.
    _seed = _randomSeed ? ClockSeed() : _gameSeed;
    // Has to precede the drawing of widths, order and profiles, or the seed would not govern them.
    Random::Seed(_seed);
    if (_paintings.empty()) {
        Log::Error("No paintings to order?");
        return;
    }

    const std::vector<TextureRect> paintings = DrawPaintingRects();
    std::vector<Rect> rects(paintings.size());
    std::transform(paintings.begin(), paintings.end(), rects.begin(), std::mem_fn(&TextureRect::rect));
    // The object's position is the corner of the area, not its middle.
    _area = {Owner().Position().x, Owner().Position().y, _width, _height};
    const auto places = RectanglePacker::FindPlaces(_area, rects, _positionIncrement, true, _scaleDecrement);

    _packedRects.clear();
    // Places share their index with `paintings`. An empty one means that no room was found, and
    // that painting is left out of both the wall and `_packedRects`.
    for (size_t i = 0; i < places.size(); ++i)
        if (const std::optional<Rect>& place = places[i])
            Hang(_packedRects.emplace_back(*place), paintings[i].texture);
}

void DecorativePaintingArea::RefreshGameSeed()
{
    _gameSeed = ClockSeed();
}

// Removes all children, not just frames, so nothing else should be parented to this object.
void DecorativePaintingArea::DeleteAllPaintings()
{
    if (World::Get().IsPlaying())
        BLTransformExtensions::DestroyAllChildren(Owner());
    else
        BLTransformExtensions::DestroyAllChildrenImmediate(Owner());
}

void DecorativePaintingArea::OnCreated()
{
    RefreshGameSeed();
    _seed = _gameSeed;
}

void DecorativePaintingArea::OnUpdate()
{
    if (World::Get().IsPlaying())
        return;
    BLDebugExtensions::DrawRect(_area, kGreen, 0, true);
    for (const Rect& rect : _packedRects)
        BLDebugExtensions::DrawRect(rect, kRed, 0, true);
}

std::vector<DecorativePaintingArea::TextureRect> DecorativePaintingArea::DrawPaintingRects() const
{
    std::vector<TextureRect> paintings;
    for (const AssetRef<Texture>& painting : _paintings) {
        // The width is random and the height follows from the texture, so pictures keep their
        // proportions. Rectangles start at 0, 0 because the packer chooses where they go.
        const float width = Extensions::RandomRangeMinMax(_minMaxWidth);
        paintings.push_back({{0, 0, width, HeightForWidth(*painting, width)}, painting});
    }
    // Shuffling the pairs, after the sizes are drawn, keeps each texture with its own rectangle.
    Extensions::Shuffle(paintings, true);
    return paintings;
}

void DecorativePaintingArea::Hang(const Rect& place, const AssetRef<Texture>& painting)
{
    const Curve profile = ListExtensions::GetRandomValue(_frameProfiles);
    // A new material for each painting, since the texture is set on it; the frame material is
    // shared by all.
    const auto canvasMaterial = MakeAsset<Material>(_canvasShader);
    canvasMaterial->SetMainTexture(painting);

    // The gap is taken out of the packed place: 2 by 1.5 with a spacing of 0.1 leaves 1.9 by 1.4.
    // The corner stays put, so touching places end up 0.1 apart.
    const Rect outline{place.x, place.y, place.width - _spacing, place.height - _spacing};
    const PaintingFrame& frame = PaintingFrameFactory::CreatePaintingFrame(
        outline, _frameDepth, profile, _frameThickness, _curveSampleCount, painting);
    // The order matters: the frame's material comes first and the canvas's second.
    frame.Renderer().SetMaterials({_frameMaterial, canvasMaterial});
    // The place gives x and y in the world, and the depth comes from this object.
    frame.Owner().SetPosition({outline.Center(), Owner().Position().z});
    frame.Owner().SetParent(Owner());
}
