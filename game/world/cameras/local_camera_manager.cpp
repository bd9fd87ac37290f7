/*
 * Switches cameras by enabling one and disabling the others in a list gathered at creation. The
 * overloads chain from the shortest to the longest, filling in the style and then the time, and
 * the middle one adds the sound once the switch is made. Cameras created later are not in the
 * list, so they are neither enabled nor disabled here.
 */
#include "game/world/cameras/local_camera_manager.h"

#include "core/cameras/force_screen_width_camera_brain.h"
#include "game/audio/audio_manager.h"

using namespace engine;

void LocalCameraManager::Describe(Type<LocalCameraManager>& type)
{
    using DefaultSwitch = void (LocalCameraManager::*)(VirtualCamera&);
    // The cast picks the one-argument overload, since the bare name would be ambiguous.
    type.Base<SceneSingleton>()
        .Field("_defaultTransitionTime", &LocalCameraManager::_defaultTransitionTime)
        .Field("_defaultTransitionBlendStyle", &LocalCameraManager::_defaultTransitionBlendStyle)
        .Field("_cameraTransitionAudioEvent", &LocalCameraManager::_cameraTransitionAudioEvent)
        .Operation("SwitchToCamera", static_cast<DefaultSwitch>(&LocalCameraManager::SwitchToCamera));
}

void LocalCameraManager::SwitchToCamera(VirtualCamera& camToSwitchTo)
{
    SwitchToCamera(camToSwitchTo, _defaultTransitionBlendStyle);
}

void LocalCameraManager::SwitchToCamera(VirtualCamera& camToSwitchTo, BlendStyle transitionStyle)
{
    SwitchToCamera(camToSwitchTo, transitionStyle, _defaultTransitionTime);
    if (!_cameraTransitionAudioEvent.IsEmpty())
        AudioManager::instance()->TriggerOneShotEvent(_cameraTransitionAudioEvent.id);
}

void LocalCameraManager::SwitchToCamera(VirtualCamera& camToSwitchTo, BlendStyle transitionStyle, float transitionTime)
{
    // Set before the cameras are toggled, so that the blend which the toggling starts already has
    // this style and time.
    if (const Ref<CameraBrain> brain = camToSwitchTo.Brain())
        brain->SetDefaultBlend({transitionStyle, transitionTime});
    // A reference can have become null since creation, when its camera was destroyed.
    for (const Ref<VirtualCamera>& camera : _camsInLevel)
        if (camera)
            camera->SetEnabled(camera.Get() == &camToSwitchTo);
}

void LocalCameraManager::OnCreated()
{
    SceneSingleton::OnCreated();
    _camsInLevel = World::Get().FindComponents<VirtualCamera>();
}

void LocalCameraManager::OnStarted()
{
    if (const auto fitter = World::Get().FindComponent<BL::Core::ForceScreenWidthCameraBrain>())
        fitter->ForceARFix();
}
