/*
 * Small helpers that set up or follow a camera view, each working on the object that carries it.
 */
#include "game/world/cameras/view_helpers.h"

#include "core/cameras/virtual_camera_helpers.h"
#include "engine/scene/type.h"

using namespace engine;

void MakeCamOrthographicMobile::OnCreated()
{
    GetComponent<VirtualCamera>()->Lens().modeOverride = LensMode::Orthographic;
}

void RotateToFaceCamParallel::OnUpdate()
{
    // Copies the camera's direction instead of looking at the camera, so objects at the edge of
    // the view stay parallel too. Without an active camera the last rotation stays.
    if (const Ref<VirtualCamera> camera = BL::Core::VirtualCameraHelpers::GetActiveVirtualCamera())
        Owner().SetRotation(LookRotation(camera->Owner().Forward()));
}

void SetCanvasPlaneDistanceHelper::Describe(Type<SetCanvasPlaneDistanceHelper>& type)
{
    type.Operation("SetCanvasPlaneDistance", &SetCanvasPlaneDistanceHelper::SetCanvasPlaneDistance);
}

void SetCanvasPlaneDistanceHelper::OnCreated()
{
    _canvas = GetComponent<Canvas>();
}
