#pragma once

#include "engine/audio/sound_event_ref.h"
#include "engine/audio/sound_instance.h"
#include "engine/render/camera.h"
#include "game/input/minigames_action_map.h"

/// The token that follows the pointer while it is held, with a sound that follows its speed.
class MinigamesPlayerController : public engine::Component {
public:
    static void Describe(engine::Type<MinigamesPlayerController>& type);

    bool IsPressing() const { return _touchPress && _touchPress->IsPressed(); }
    engine::Vec3 Position() const { return _trackedPosition; }
    void SetPositionTracking(bool isActive);

    void OnPress(const engine::InputContext& context);
    void OnDragMove();

    engine::Event<> onPlayerRelease;
    engine::Event<> onPlayerPress;
    engine::SoundEventRef playerPressSound;
    engine::SoundEventRef playerReleaseSound;
    engine::SoundEventRef playerMoveSound;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override { _isTrackingPosition = true; }
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void FollowPointer();
    void UpdateMoveSound();

    std::optional<MinigamesActionMap> _actionMap;
    engine::Ref<engine::InputAction> _touchPress;
    engine::Vec3 _trackedPosition{0};
    bool _isTrackingPosition = false;
    /// It followed the pointer in the last frame too. Otherwise its move is a jump, which passes through nothing.
    bool _isDragging = false;
    engine::SoundInstance _playerMoveLoopingSoundInstance;
    double _playerMoveLastTime = 0;
    engine::Ref<engine::Camera> _cam;
    /// Where it may go, in the world. While it is held, the pointer may leave the picture and even the window.
    std::optional<engine::Rect> _area;
};
