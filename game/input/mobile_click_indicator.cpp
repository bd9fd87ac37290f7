/*
 * Animates one press marker in two phases. While the pointer is down, OnUpdate follows the
 * suggested position and rotation and enlarges the marker; SetPointerDown(false) ends that and
 * hands scale and alpha to tweens, which destroy the owner when they finish.
 */
#include "game/input/mobile_click_indicator.h"

#include "engine/base/time.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

using namespace engine;

void MobileClickIndicator::Describe(Type<MobileClickIndicator>& type)
{
    using Self = MobileClickIndicator;
    type.Field("_scaleSpeedHold", &Self::_scaleSpeedHold)
        .Field("_scaleReleaseDuration", &Self::_scaleReleaseDuration)
        .Field("_pointerDownMaxScale", &Self::_pointerDownMaxScale)
        .Field("_pointerReleasedMaxScale", &Self::_pointerReleasedMaxScale)
        .Field("_fadeOutTime", &Self::_fadeOutTime)
        .Field("_fadeOutEase", &Self::_fadeOutEase)
        .Field("_scaleOutEase", &Self::_scaleOutEase)
        .Operation("SetPointerDown", &Self::SetPointerDown)
        .Operation("OnPointerUp", &Self::OnPointerUp);
}

void MobileClickIndicator::SetPointerDown(bool value)
{
    // Cleared before the release starts, so that OnUpdate no longer writes the scale and alpha
    // that the tweens now drive.
    _pointerDown = value;
    if (!value)
        OnPointerUp();
}

void MobileClickIndicator::OnPointerUp()
{
    // The fade starts from the alpha shown at this moment. It runs alongside the swell, and the
    // object is destroyed once both are over.
    const float alpha = _instancedMaterial->MainColor().a;
    const Tween swell = Tweens::Scale(Owner(), Vec3(_pointerReleasedMaxScale), _scaleReleaseDuration);
    const Tween fade = Tweens::Value(*this, alpha, 0.0F, _fadeOutTime, [this](float value) { SetAlpha(value); });
    TweenSequence(*this)
        .Append(swell.SetEase(_scaleOutEase))
        .Join(fade.SetEase(_fadeOutEase))
        .OnComplete(*this, [this] { Owner().Destroy(); });
}

void MobileClickIndicator::OnCreated()
{
    _instancedMaterial = GetComponent<Renderer>()->OwnMaterial();
}

void MobileClickIndicator::OnUpdate()
{
    if (!_pointerDown)
        return;
    SetAlpha(1);
    Owner().SetPosition(_suggestedMousePos);
    Owner().SetRotation(_suggestedRotation);
    // Growth is linear and uniform, read back from x alone: from 0, at a speed of 1 and a limit of
    // 1, the marker is full after one second.
    const float grown = Owner().LocalScale().x + Time::Delta() * _scaleSpeedHold;
    Owner().SetLocalScale(Vec3(std::min(_pointerDownMaxScale, grown)));
}

void MobileClickIndicator::SetAlpha(float alpha)
{
    _instancedMaterial->SetMainColor(_instancedMaterial->MainColor().WithAlpha(alpha));
}
