/*
 * Places rectangles greedily on a grid of steps that starts at the area's corner. FindPlaces tries
 * each at full size with Scan, then smaller with ScanShrinking if allowed, and adds each success
 * to the list that later ones must avoid. Nothing placed is moved again, so the input order
 * decides who gets room.
 */
#include "game/world/frames/rectangle_packer.h"

#include "engine/base/log.h"

using namespace engine;

namespace RectanglePacker {
namespace {

// As a double this is just below 0.2F, so a float side of 0.2F still passes.
constexpr double kSmallestSide = 0.2;
/// Taken in place of a step that would get nowhere.
constexpr float kFallbackStep = 0.01F;

/// The sum; or, where the step is too small for a float to notice, a value that ends the search.
float StepOn(float value, float step)
{
    // Every comparison with NaN is false, so the loop conditions of both scans fail and they stop
    // instead of running forever.
    return value + step != value ? value + step : NAN;
}

std::optional<Rect> Scan(const Rect& area, Vec2 size, float step, std::span<const Rect> placed)
{
    // In a 2 by 1 area with step 0.5, a second 1 by 1 square is refused at x 0 and 0.5 and fits at
    // 1. A size beyond the area is never tried.
    for (float y = area.y; y + size.y <= area.Max().y; y = StepOn(y, step))
        for (float x = area.x; x + size.x <= area.Max().x; x = StepOn(x, step))
            if (const Rect candidate{x, y, size.x, size.y}; !CheckOverlap(candidate, placed))
                return candidate;
    return std::nullopt;
}

std::optional<Rect> ScanShrinking(const Rect& area, Vec2 size, float step, float decrement,
                                  std::span<const Rect> placed)
{
    // Full size has already failed, so this starts one decrement below. A 1 by 0.5 rectangle with
    // decrement 0.25 is tried at 0.75 and 0.5, then given up at 0.25, where its height is 0.125.
    for (float scale = StepOn(1, -decrement); scale > 0; scale = StepOn(scale, -decrement)) {
        const Vec2 shrunk = size * scale;
        if (shrunk.x <= kSmallestSide || shrunk.y <= kSmallestSide)
            break;
        if (const std::optional<Rect> place = Scan(area, shrunk, step, placed))
            return place;
    }
    return std::nullopt;
}

std::string ToText(const Rect& rect)
{
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width, rect.height);
}

} // namespace

std::vector<std::optional<Rect>> FindPlaces(const Rect& bigRect, std::span<const Rect> rects, float positionIncrement,
                                            bool allowScale, float scaleDecrement)
{
    const float step = positionIncrement > 0 ? positionIncrement : kFallbackStep;
    const float decrement = scaleDecrement > 0 ? scaleDecrement : kFallbackStep;
    std::vector<std::optional<Rect>> places;
    std::vector<Rect> placed;
    for (const Rect& rect : rects) {
        std::optional<Rect> place = Scan(bigRect, rect.Size(), step, placed);
        if (!place && allowScale)
            place = ScanShrinking(bigRect, rect.Size(), step, decrement, placed);

        if (place)
            placed.push_back(*place);
        else if (allowScale)
            Log::Error("Couldn't find room for painting {0} even after scale", ToText(rect));
        else
            Log::Error("Couldn't find room for painting {0}", ToText(rect));
        // Failures are added too, so that places[i] belongs to rects[i].
        places.push_back(place);
    }
    return places;
}

std::vector<Rect> PackRectangles(const Rect& bigRect, std::span<const Rect> rects, float positionIncrement,
                                 bool allowScale, float scaleDecrement)
{
    std::vector<Rect> placed;
    // Indices shift here: if the second of three fails, the third's place is at index 1.
    for (const std::optional<Rect>& place : FindPlaces(bigRect, rects, positionIncrement, allowScale, scaleDecrement))
        if (place)
            placed.push_back(*place);
    return placed;
}

bool CheckOverlap(const Rect& rect, std::span<const Rect> others)
{
    return std::any_of(others.begin(), others.end(), [&rect](const Rect& other) { return rect.Overlaps(other); });
}

} // namespace RectanglePacker
