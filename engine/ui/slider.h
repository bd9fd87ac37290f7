#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Image;

/// A number in a range, set by pressing or dragging along a track from left to right.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    float MaxValue() const { return _max; }
    float Value() const { return _value; }
    /// Keeps it within the range, and raises the event when that changes it.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override { event.usesDragThreshold = false; }
    void OnDrag(const PointerEvent& event) override;
    void OnValidate() override;

    Event<float> onValueChanged;

private:
    float Allowed(float value) const;
    void ShowValue();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    Ref<Image> _fill;
    /// It travels the width of its parent.
    Ref<RectTransform> _handle;
};

} // namespace engine
