#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

/// The marker of one press: it grows and follows while held, then swells, fades and destroys itself.
class MobileClickIndicator : public engine::Component {
public:
    static void Describe(engine::Type<MobileClickIndicator>& type);

    /// False starts the release.
    void SetPointerDown(bool value);
    void OnPointerUp();

    /// Where to be, in the world, for as long as it is held.
    void SuggestPos(engine::Vec3 position) { _suggestedMousePos = position; }
    void SuggestRot(engine::Quat rotation) { _suggestedRotation = rotation; }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void SetAlpha(float alpha);

    float _scaleSpeedHold = 1;
    float _scaleReleaseDuration = 10;
    float _pointerDownMaxScale = 1;
    float _pointerReleasedMaxScale = 2;
    float _fadeOutTime = 0;
    engine::Ease _fadeOutEase = engine::Ease::Unset;
    engine::Ease _scaleOutEase = engine::Ease::Unset;

    bool _pointerDown = false;
    engine::AssetRef<engine::Material> _instancedMaterial;
    engine::Vec3 _suggestedMousePos{};
    engine::Quat _suggestedRotation = engine::kNoRotation;
};
