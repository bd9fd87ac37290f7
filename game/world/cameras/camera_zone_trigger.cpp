/*
 * Sends 2D and 3D entries alike to the one-argument `SwitchToCamera`, so the manager's default
 * blend and sound apply, and does not check who entered.
 */
#include "game/world/cameras/camera_zone_trigger.h"

#include "game/world/cameras/local_camera_manager.h"

using namespace engine;

void CameraZoneTrigger::Describe(Type<CameraZoneTrigger>& type)
{
    type.Field("_cam", &CameraZoneTrigger::_cam);
}

void CameraZoneTrigger::OnTriggerEnter(Collider& /*other*/)
{
    LocalCameraManager::instance()->SwitchToCamera(*_cam);
}

void CameraZoneTrigger::OnTriggerEnter2D(Collider2D& /*other*/)
{
    LocalCameraManager::instance()->SwitchToCamera(*_cam);
}
