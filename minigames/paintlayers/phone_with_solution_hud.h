#pragma once

#include "core/cameras/camera_ref.h"
#include "core/tweening/tweener_animation_data.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_handlers.h"

/// A hint that waits, whole, in the lower left corner of the screen, and comes to the middle to show the finished
/// picture.
class PhoneWithSolutionHUD : public engine::Component, public engine::IPointerClickHandler {
public:
    static void Describe(engine::Type<PhoneWithSolutionHUD>& type);

    const engine::AssetRef<engine::Sprite>& PaintingSolutionPreview() const { return _paintingSolutionPreview; }
    void SetPaintingSolutionPreview(engine::AssetRef<engine::Sprite> preview);

    void UE_ShowPhone();
    void UE_HidePhone();

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    engine::Vec3 WorldPointAt(engine::Vec2 viewport) const;
    /// Where its lower left corner meets that of the screen.
    engine::Vec3 RestingPlace() const { return WorldPointAt(kCorner) + _cornerToOrigin; }
    void SlideTo(engine::Vec3 place, engine::Vec3 scale);

    static constexpr engine::Vec2 kCorner{0, 0};

    engine::AssetRef<engine::Sprite> _paintingSolutionPreview;
    engine::Ref<engine::SpriteRenderer> _paintingSolutionPreviewRenderer;
    engine::AssetRef<CameraRef> _cam;
    Brackenloft::Core::TweenerAnimationData _moveAnimationData;
    Brackenloft::Core::TweenerAnimationData _scaleAnimationData;
    float _camDistance = 0;
    engine::Vec3 _cornerToOrigin{0};
    bool _visible = false;
};
