/*
 * Enables one camera and disables the others found in the world when this was created; cameras
 * added later are not in that list and stay as they are.
 */
#include "game/world/cameras/camera_switcher.h"

using namespace engine;

namespace Vesk2 {

void CameraSwitcher::Describe(Type<CameraSwitcher>& type)
{
    type.Base<SceneSingleton>().Operation("SwitchToCamera", &CameraSwitcher::SwitchToCamera);
}

void CameraSwitcher::SwitchToCamera(VirtualCamera& cam)
{
    // The new camera is enabled before the others go, so the switch never passes through a moment
    // with none enabled.
    cam.SetEnabled(true);
    _activeCamera = cam;
    for (const Ref<VirtualCamera>& other : _levelCameras)
        if (other && other != _activeCamera)
            other->SetEnabled(false);
}

void CameraSwitcher::OnCreated()
{
    _levelCameras = World::Get().FindComponents<VirtualCamera>();
    SceneSingleton::OnCreated();
}

} // namespace Vesk2
