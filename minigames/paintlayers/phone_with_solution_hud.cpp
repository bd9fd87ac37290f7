#include "minigames/paintlayers/phone_with_solution_hud.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

constexpr Vec2 kCorner{0, 0};
constexpr Vec2 kMiddle{0.5F, 0.5F};

} // namespace

void PhoneWithSolutionHUD::Describe(Type<PhoneWithSolutionHUD>& type)
{
    using Self = PhoneWithSolutionHUD;
    type.Field("_paintingSolutionPreview", &Self::_paintingSolutionPreview)
        .Field("_paintingSolutionPreviewRenderer", &Self::_paintingSolutionPreviewRenderer)
        .Field("_cam", &Self::_cam)
        .Field("_moveAnimationData", &Self::_moveAnimationData)
        .Field("_scaleAnimationData", &Self::_scaleAnimationData)
        .Operation("UE_ShowPhone", &Self::UE_ShowPhone)
        .Operation("UE_HidePhone", &Self::UE_HidePhone);
}

void PhoneWithSolutionHUD::OnCreated()
{
    SetPaintingSolutionPreview(_paintingSolutionPreview);
    _visible = false;
}

void PhoneWithSolutionHUD::OnStarted()
{
    _camDistance = Owner().Position().z - _cam->cam->Owner().Position().z;
    Owner().SetPosition(WorldPointAt(kCorner));
}

void PhoneWithSolutionHUD::SetPaintingSolutionPreview(AssetRef<Sprite> preview)
{
    _paintingSolutionPreview = std::move(preview);
    _paintingSolutionPreviewRenderer->SetSprite(_paintingSolutionPreview);
}

void PhoneWithSolutionHUD::UE_ShowPhone()
{
    SlideTo(kMiddle, _scaleAnimationData.to);
    _visible = true;
}

void PhoneWithSolutionHUD::UE_HidePhone()
{
    SlideTo(kCorner, _scaleAnimationData.from);
    _visible = false;
}

void PhoneWithSolutionHUD::OnPointerClick(const PointerEvent& /*event*/)
{
    if (_visible)
        UE_HidePhone();
    else
        UE_ShowPhone();
}

Vec3 PhoneWithSolutionHUD::WorldPointAt(Vec2 viewport) const
{
    return _cam->cam->ViewportToWorldPoint({viewport, _camDistance});
}

void PhoneWithSolutionHUD::SlideTo(Vec2 viewport, Vec3 scale)
{
    Tweens::KillAll(Owner());
    Tweens::Move(Owner(), WorldPointAt(viewport), _moveAnimationData.duration).SetEase(_moveAnimationData.easeType);
    Tweens::Scale(Owner(), scale, _scaleAnimationData.duration).SetEase(_scaleAnimationData.easeType);
}
