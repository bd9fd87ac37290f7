/*
 * Slides the hint between its resting corner and the middle of the screen, changing its scale on
 * the way. Both places are viewport points turned into world points at the depth measured in
 * OnStarted, so that must run before any slide. Clicks and the two named operations end in the
 * same SlideTo.
 */
#include "minigames/paintlayers/phone_with_solution_hud.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

using namespace engine;

namespace {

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
    // Kept as the depth for every later viewport conversion, so the hint stays in its own plane
    // while it moves.
    _camDistance = Owner().Position().z - _cam->cam->Owner().Position().z;
    // With its origin on the corner, most of it would be off the screen.
    _cornerToOrigin = Vec3(Vec2(Owner().Position() - GetComponent<SpriteRenderer>()->WorldBounds().Min()), 0);
    // RestingPlace needs both values set above. With the origin at (0, 0) and the lower left bound
    // at (-1, -2), it lies (1, 2) from the screen corner.
    Owner().SetPosition(RestingPlace());
}

void PhoneWithSolutionHUD::SetPaintingSolutionPreview(AssetRef<Sprite> preview)
{
    _paintingSolutionPreview = std::move(preview);
    _paintingSolutionPreviewRenderer->SetSprite(_paintingSolutionPreview);
}

void PhoneWithSolutionHUD::UE_ShowPhone()
{
    SlideTo(WorldPointAt(kMiddle), _scaleAnimationData.to);
    // The flag changes as the slide begins, so a click halfway there sends the hint back.
    _visible = true;
}

void PhoneWithSolutionHUD::UE_HidePhone()
{
    SlideTo(RestingPlace(), _scaleAnimationData.from);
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

void PhoneWithSolutionHUD::SlideTo(Vec3 place, Vec3 scale)
{
    // Without this, a slide still under way would compete with the new one for the same position
    // and scale.
    Tweens::KillAll(Owner());
    Tweens::Move(Owner(), place, _moveAnimationData.duration).SetEase(_moveAnimationData.easeType);
    Tweens::Scale(Owner(), scale, _scaleAnimationData.duration).SetEase(_scaleAnimationData.easeType);
}
