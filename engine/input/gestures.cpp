/*
 * Measures what a set of fingers does together, and filters the fingers that a component reacts
 * to. A filter rebuilds its list on each query: it goes through the touchscreen's fingers,
 * optionally takes the mouse as one more, and then holds the number that passed against the
 * required count. The gestures work on such a list and compare present places with those of the
 * last frame.
 */
#include "engine/input/gestures.h"

#include "engine/input/mouse.h"
#include "engine/scene/type.h"

namespace engine {
namespace {

// The member pointer picks the present or the last position, so both frames share one calculation.
// The list must not be empty, as the sum is divided by its size.
Vec2 Centre(FingerList fingers, Vec2 Finger::*place)
{
    Vec2 sum{};
    for (const Ref<Finger>& finger : fingers)
        sum += (*finger).*place;
    return sum / static_cast<float>(fingers.size());
}

float Spread(FingerList fingers, Vec2 Finger::*place)
{
    const Vec2 centre = Centre(fingers, place);
    float sum = 0;
    for (const Ref<Finger>& finger : fingers)
        sum += glm::distance((*finger).*place, centre);
    return sum / static_cast<float>(fingers.size());
}

} // namespace

std::optional<Vec2> Gesture::ScreenCenter(FingerList fingers)
{
    return fingers.empty() ? std::nullopt : std::optional(Centre(fingers, &Finger::position));
}

float Gesture::PinchRatio(FingerList fingers)
{
    if (fingers.size() < 2)
        return 1;
    const float before = Spread(fingers, &Finger::lastPosition);
    const float now = Spread(fingers, &Finger::position);
    // Fingers that part from a spread of 100 to one of 200 give 0.5. A zero on either side would
    // mean a ratio of 0 or a division by zero, so it counts as no change.
    return before > 0 && now > 0 ? before / now : 1;
}

void FingerSelectable::Describe(Type<FingerSelectable>& type)
{
    type.Field("selected", &FingerSelectable::_isSelected).Operation("SetSelected", &FingerSelectable::SetSelected);
}

void FingerFilter::Describe(Type<FingerFilter>& type)
{
    type.Field("source", &FingerFilter::_source)
        .Field("ignoreStartedOverInterface", &FingerFilter::_ignoreStartedOverInterface)
        .Field("rightButtonIsFinger", &FingerFilter::_rightButtonIsFinger)
        .Field("requiredFingerCount", &FingerFilter::_requiredFingerCount)
        .Field("requiredSelectable", &FingerFilter::_requiredSelectable);
}

void FingerFilter::UpdateRequiredSelectable(const SceneObject& object)
{
    if (!_requiredSelectable)
        _requiredSelectable = object.GetComponent<FingerSelectable>();
}

void FingerFilter::AddFinger(Finger& finger)
{
    // Taking the finger out first keeps it in the list once however often it is added. References
    // to destroyed fingers go in the same pass.
    std::erase_if(_added, [&finger](const Ref<Finger>& added) { return !added || added.Get() == &finger; });
    _added.emplace_back(finger);
}

FingerList FingerFilter::Fingers()
{
    _passed.clear();
    if (_requiredSelectable && !_requiredSelectable->IsSelected())
        return {};
    if (const Ref<Touchscreen> screen = Touchscreen::Current())
        for (const auto& finger : screen->Fingers())
            Consider(*finger);
    if (_rightButtonIsFinger)
        ConsiderMouse();
    // A wrong count yields nothing, not the first few: with 2 required, three passing fingers give
    // an empty list.
    return _requiredFingerCount <= 0 || _requiredFingerCount == std::ssize(_passed) ? _passed : FingerList();
}

void FingerFilter::Consider(Finger& finger)
{
    const bool isFromSource =
        _source == Source::AllFingers || std::find(_added.begin(), _added.end(), Ref(finger)) != _added.end();
    if (isFromSource && finger.press.IsPressed() && !(_ignoreStartedOverInterface && finger.startedOverInterface))
        _passed.emplace_back(finger);
}

void FingerFilter::ConsiderMouse()
{
    const Ref<Mouse> mouse = Mouse::Current();
    if (!mouse)
        return;
    _mouseFinger->position = mouse->Position();
    // The last place is worked back from the delta, so that gestures see the mouse move as they
    // see a touch move.
    _mouseFinger->lastPosition = mouse->Position() - mouse->Delta();
    _mouseFinger->press = mouse->Button(MouseButton::Right);
    Consider(*_mouseFinger);
}

} // namespace engine
