#pragma once

#include "core/foundation/scene_singleton.h"
#include "engine/audio/sound_event_ref.h"
#include "engine/camera/camera_blend.h"
#include "engine/camera/virtual_camera.h"

/// A scene's switch between its virtual cameras: those whose objects were active when this was created.
class LocalCameraManager : public SceneSingleton<LocalCameraManager> {
public:
    static void Describe(engine::Type<LocalCameraManager>& type);

    /// With the default blend and the transition sound.
    void SwitchToCamera(engine::VirtualCamera& camToSwitchTo);
    /// With the transition sound and the default time, but in another style.
    void SwitchToCamera(engine::VirtualCamera& camToSwitchTo, engine::BlendStyle transitionStyle);
    /// Silently.
    void SwitchToCamera(engine::VirtualCamera& camToSwitchTo, engine::BlendStyle transitionStyle, float transitionTime);

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    std::vector<engine::Ref<engine::VirtualCamera>> _camsInLevel;
    float _defaultTransitionTime = 0.5F;
    engine::BlendStyle _defaultTransitionBlendStyle = engine::BlendStyle::EaseOut;
    engine::SoundEventRef _cameraTransitionAudioEvent;
};
