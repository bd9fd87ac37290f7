/*
 * Finds the live virtual camera, and works out how far away a camera must stand to satisfy a width
 * rule.
 */
#include "core/cameras/virtual_camera_helpers.h"

#include "core/cameras/width_rule.h"
#include "engine/camera/camera_brain.h"

using namespace engine;

namespace BL::Core::VirtualCameraHelpers {

Ref<VirtualCamera> GetActiveVirtualCamera()
{
    const Ref<CameraBrain> brain = CameraBrain::First();
    return brain ? brain->ActivePlainCamera() : nullptr;
}

float DistanceToFocusPlaneBasedOnFOV(const VirtualCamera& camera, float width, bool checkWidth, float minHeight,
                                     bool checkMinHeight)
{
    const WidthRule rule{checkWidth, width, checkMinHeight, minHeight};
    // Half the height over the tangent of half the angle: 5 at 90 degrees gives a distance of 5.
    return rule.HalfHeightFor(camera.Aspect()) / std::tan(glm::radians(camera.Lens().fieldOfView) / 2);
}

} // namespace BL::Core::VirtualCameraHelpers
