/*
 * Compares the fingers' mean distance from their centre with that of the frame before, and
 * broadcasts the ratio. A second touch starts the `Detect` routine, which refreshes the shared
 * finger list each frame, raises `OnPinch` if the ratio shows movement, and then turns current
 * positions into previous ones. Lifting that touch raises a closing 1 and stops the routine. Event
 * and list are reached through static methods, so listeners need no instance.
 */
#include "core/cameras/pinch_detection.h"

#include "engine/base/per_run.h"

using namespace engine;

namespace {

constexpr float kLargestStillRatio = 0.00001F;

// Shared by all detectors: the list holds the fingers of whichever wrote last.
struct Statics {
    Event<float> onPinch;
    std::vector<PinchDetection::Finger> fingers;
};

Vec2 PositionOf(const PinchDetection::Finger& finger, bool previous)
{
    return previous ? finger.PrevScreenPosition : finger.ScreenPosition;
}

/// Leaves `mean` alone when there are no fingers.
template <class T, class Measure>
bool TryGetMean(PinchDetection::Fingers fingers, T& mean, Measure measure)
{
    // Also keeps the division below from a count of 0.
    if (fingers.empty())
        return false;
    T sum{};
    for (const PinchDetection::Finger& finger : fingers)
        sum += measure(finger);
    mean = sum / static_cast<float>(fingers.size());
    return true;
}

} // namespace

Event<float>& PinchDetection::OnPinch()
{
    return PerRun<Statics>().onPinch;
}

std::vector<PinchDetection::Finger>& PinchDetection::fingers()
{
    return PerRun<Statics>().fingers;
}

bool PinchDetection::IsPinching(float ratio)
{
    return std::abs(ratio - 1) > kLargestStillRatio;
}

float PinchDetection::GetPinchRatio(Fingers fingers, float wheelSensitivity)
{
    // Stays 1, meaning no movement, when no ratio can be formed.
    float ratio = 1;
    TryGetPinchRatio(fingers, GetScreenCenter(fingers), GetLastScreenCenter(fingers), ratio, wheelSensitivity);
    return ratio;
}

bool PinchDetection::TryGetPinchRatio(Fingers fingers, Vec2 center, Vec2 lastCenter, float& ratio,
                                      float /*wheelSensitivity*/)
{
    const float distance = GetScreenDistance(fingers, center);
    // Fingers 100 pixels apart before and 125 now have mean distances of 50 and 62.5, so the ratio
    // is 0.8. Fingers on one spot, or none, give a distance of 0, and `ratio` is left as it was.
    if (distance > 0)
        ratio = GetLastScreenDistance(fingers, lastCenter) / distance;
    return distance > 0;
}

Vec2 PinchDetection::GetScreenCenter(Fingers fingers)
{
    Vec2 center{};
    TryGetScreenCenter(fingers, center, false);
    return center;
}

Vec2 PinchDetection::GetLastScreenCenter(Fingers fingers)
{
    Vec2 center{};
    TryGetScreenCenter(fingers, center, true);
    return center;
}

bool PinchDetection::TryGetScreenCenter(Fingers fingers, Vec2& center, bool previous)
{
    return TryGetMean(fingers, center, [=](const Finger& finger) { return PositionOf(finger, previous); });
}

float PinchDetection::GetScreenDistance(Fingers fingers, Vec2 point)
{
    float distance = 0;
    TryGetScreenDistance(fingers, point, distance, false);
    return distance;
}

float PinchDetection::GetLastScreenDistance(Fingers fingers, Vec2 point)
{
    float distance = 0;
    TryGetScreenDistance(fingers, point, distance, true);
    return distance;
}

bool PinchDetection::TryGetScreenDistance(Fingers fingers, Vec2 point, float& distance, bool previous)
{
    return TryGetMean(fingers, distance,
                      [=](const Finger& finger) { return glm::distance(PositionOf(finger, previous), point); });
}

void PinchDetection::OnEnabled()
{
    _primaryFingerPosition.Enable();
    _secondaryFingerPosition.Enable();
    _secondaryTouchContact.Enable();
}

void PinchDetection::OnStarted()
{
    // The handle is kept so that `EndDetection` can stop the endless loop.
    _secondaryTouchContact.started.Add(*this, [this](const InputContext&) { _detection = StartRoutine(Detect()); });
    _secondaryTouchContact.canceled.Add(*this, [this](const InputContext&) { EndDetection(); });
}

void PinchDetection::OnDisabled()
{
    _primaryFingerPosition.Disable();
    _secondaryFingerPosition.Disable();
    _secondaryTouchContact.Disable();
}

Routine PinchDetection::Detect()
{
    const Vec2 first = _primaryFingerPosition.ReadVector();
    const Vec2 second = _secondaryFingerPosition.ReadVector();
    // Each finger starts with equal positions, so the first pass sees no movement; positions left
    // from an earlier pinch would look like a jump. It also provides the two entries that the loop
    // indexes.
    fingers() = {{first, first}, {second, second}};
    for (;;) {
        fingers().at(0).ScreenPosition = _primaryFingerPosition.ReadVector();
        fingers().at(1).ScreenPosition = _secondaryFingerPosition.ReadVector();
        if (const float ratio = GetPinchRatio(fingers()); IsPinching(ratio))
            OnPinch().Raise(ratio);
        // Copied after the event, so that a listener reading `fingers()` still finds both
        // positions.
        for (Finger& finger : fingers())
            finger.PrevScreenPosition = finger.ScreenPosition;
        co_await NextFrame();
    }
}

void PinchDetection::EndDetection()
{
    // Returns listeners that store the ratio to neutral; `ContinuousOrthoZoomCamera` also takes
    // one more easing step on it.
    OnPinch().Raise(1);
    _detection.Stop();
}
