/*
 * Passes the authored camera to the `CameraSwitcher` when a collider that the player owns enters,
 * and ignores other colliders, such as those of wandering figures.
 */
#include "game/world/cameras/camera_volume_trigger.h"

#include "engine/physics/collider.h"
#include "game/world/avatar/player.h"
#include "game/world/cameras/camera_switcher.h"

using namespace engine;

namespace Vesk2 {

void CameraVolumeTrigger::Describe(Type<CameraVolumeTrigger>& type)
{
    type.Field("_cam", &CameraVolumeTrigger::_cam);
}

void CameraVolumeTrigger::OnTriggerEnter(Collider& other)
{
    if (Player::Owns(other))
        CameraSwitcher::instance()->SwitchToCamera(*_cam);
}

} // namespace Vesk2
