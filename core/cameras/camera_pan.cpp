/*
 * Remembers the world point under the pointer when a drag starts, and pins it there as the drag
 * goes on.
 */
#include "core/cameras/camera_pan.h"

#include "engine/scene/type.h"

using namespace engine;

void CameraPan::Describe(Type<CameraPan>& type)
{
    type.Field("_panCamera", &CameraPan::_panCamera);
}

void CameraPan::OnCreated()
{
    _cam = GetComponent<Camera>();
    _panCamera.started.Add(*this, [this](const InputContext& drag) { _mousePosOnStartPan = WorldPointOf(drag.value); });
    _panCamera.performed.Add(*this, [this](const InputContext& drag) { Pin(_mousePosOnStartPan, drag.value); });
}

void CameraPan::Pin(Vec3 worldPoint, Vec2 screenPoint)
{
    // If 5 was grabbed and the pointer is now over 3, the camera moves by 2.
    Owner().SetPosition(Owner().Position() + worldPoint - WorldPointOf(screenPoint));
}
