#pragma once

#include "engine/camera/virtual_camera.h"

namespace BL::Core::VirtualCameraHelpers {

/// Empty without a brain, and when the live camera is not of the plain kind. Cheap enough for every frame.
engine::Ref<engine::VirtualCamera> GetActiveVirtualCamera();

/// The distance at which a perspective camera sees just what this width rule asks for.
float DistanceToFocusPlaneBasedOnFOV(const engine::VirtualCamera& camera, float width, bool checkWidth, float minHeight,
                                     bool checkMinHeight);

} // namespace BL::Core::VirtualCameraHelpers
