/*
 * Turns pointer events into scale changes of one object, either at once or by a tween. Both ways
 * kill the running tween first, so that no two of them write the same scale. Two flags carry state
 * between events: one picks the size to return to on release, the other keeps the press tween from
 * being started again while it is up.
 */
#include "core/ui/scale_on_hover.h"

#include "engine/scene/type.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace Brackenloft::Core {

void ScaleOnHover::Describe(Type<ScaleOnHover>& type)
{
    type.Field("normalScale", &ScaleOnHover::normalScale)
        .Field("hoveredScale", &ScaleOnHover::hoveredScale)
        .Field("pressedScale", &ScaleOnHover::pressedScale)
        .Field("scaleDuration", &ScaleOnHover::scaleDuration)
        .Field("scaleEaseType", &ScaleOnHover::scaleEaseType)
        .Field("_proxyObjectToScale", &ScaleOnHover::_proxyObjectToScale)
        .Operation("ScaleReset", &ScaleOnHover::ScaleReset)
        .Operation("ScaleNormal", &ScaleOnHover::ScaleNormal)
        .Operation("ScaleSelected", &ScaleOnHover::ScaleSelected)
        .Operation("ScalePressed", &ScaleOnHover::ScalePressed);
}

void ScaleOnHover::OnPointerEnter(const PointerEvent& /*event*/)
{
    _inside = true;
    ScaleSelected();
}

void ScaleOnHover::OnPointerExit(const PointerEvent& /*event*/)
{
    _inside = false;
    ScaleNormal();
}

void ScaleOnHover::OnPointerDown(const PointerEvent& /*event*/)
{
    // The shrink starts from the full hovered size even if the swelling was cut short: by default
    // from 1.05 to 0.95 in 0.1 seconds.
    JumpTo(hoveredScale);
    ScalePressed();
    // Set after ScalePressed, which does nothing once the flag is up.
    _pressed = true;
}

void ScaleOnHover::OnPointerUp(const PointerEvent& /*event*/)
{
    TweenTo(_inside ? hoveredScale : normalScale);
    _pressed = false;
}

void ScaleOnHover::ScalePressed()
{
    if (!_pressed)
        TweenTo(pressedScale);
}

void ScaleOnHover::JumpTo(Vec3 scale)
{
    _scaleTween.Kill();
    Scaled().SetLocalScale(scale);
}

void ScaleOnHover::TweenTo(Vec3 scale)
{
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(Scaled(), scale, scaleDuration).SetEase(scaleEaseType);
}

} // namespace Brackenloft::Core
