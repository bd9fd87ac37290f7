/*
 * Stores the camera found on this object in the shared `CameraRef` asset, replacing whatever
 * camera an earlier call left there.
 */
#include "core/cameras/camera_ref.h"

#include "engine/scene/type.h"

using namespace engine;

namespace Brackenloft::Core {

void SetCameraRefWhenEnabled::Describe(Type<SetCameraRefWhenEnabled>& type)
{
    type.Field("_camRef", &SetCameraRefWhenEnabled::_camRef)
        .Operation("SetCamRef", &SetCameraRefWhenEnabled::SetCamRef);
}

void SetCameraRefWhenEnabled::SetCamRef()
{
    _camRef->cam = GetComponent<Camera>();
}

} // namespace Brackenloft::Core
