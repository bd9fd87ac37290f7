/*
 * Turns a pointer's place along a track into a number within a range, and shows that number as a
 * fill amount and a handle position. Pointer input goes through SetValue, which raises the event
 * only for a real change, while validation corrects and shows the value silently.
 */
#include "engine/ui/slider.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

void Slider::Describe(Type<Slider>& type)
{
    type.Base<Selectable>()
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("value", &Slider::_value)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value)
{
    const float allowed = Allowed(value);
    // The comparison is with the limited value: asking for 2 in a range of 0 to 1 that already
    // stands at 1 raises nothing.
    if (std::exchange(_value, allowed) == allowed)
        return;
    ShowValue();
    onValueChanged.Raise(allowed);
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    // A press counts as a drag of no length, so the value jumps to the pointer at once.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    const RectTransform& track = _handle ? *_handle->Parent() : GetRectTransform();
    const std::optional<Vec3> point = PointInPlaneOf(track.Owner(), event.position, event.pressRaycast.camera);
    if (!point || !Accepts(event))
        return;
    const Rect& rect = track.LocalRect();
    // On a track from -50 to 50 with a range of 0 to 10, a pointer at 0 is halfway and sets 5.
    SetValue(Lerp(_min, _max, InverseLerp(rect.x, rect.Max().x, track.Owner().InverseTransformPoint(*point).x)));
}

void Slider::OnValidate()
{
    Selectable::OnValidate();
    _value = Allowed(_value);
    ShowValue();
}

float Slider::Allowed(float value) const
{
    // NaN never equals itself, so once stored it would make each later SetValue look like a
    // change.
    return std::isnan(value) ? _min : Clamp(value, _min, _max);
}

void Slider::ShowValue()
{
    const float share = InverseLerp(_min, _max, _value);
    if (_fill)
        _fill->SetFillAmount(share);
    // Both horizontal anchors get the same share, so the handle keeps its width: 5 in a range of 0
    // to 20 puts both at 0.25.
    if (_handle)
        _handle->SetAnchors({{share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y}});
}

} // namespace engine
