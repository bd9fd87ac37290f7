/*
 * Hands one camera and plane distance to a named canvas, to the canvases among its children, or to
 * both, once at the start.
 */
#include "core/cameras/assign_cam_to_canvas.h"

#include "engine/scene/type.h"
#include "engine/scene/world.h"

using namespace engine;

namespace BL::Core {

void AssignCamToCanvas::Describe(Type<AssignCamToCanvas>& type)
{
    type.Field("_canvas", &AssignCamToCanvas::_canvas)
        .Field("_assignChildren", &AssignCamToCanvas::_assignChildren)
        .Field("_camTag", &AssignCamToCanvas::_camTag)
        .Field("_distanceFromCam", &AssignCamToCanvas::_distanceFromCam)
        .Field("_fallbackToMainCam", &AssignCamToCanvas::_fallbackToMainCam);
}

void AssignCamToCanvas::OnStarted()
{
    // The camera is looked up once, here; one that appears later is not picked up.
    const auto assign = [this, camera = FindCamera()](Canvas& canvas) {
        canvas.SetWorldCamera(camera);
        canvas.SetPlaneDistance(_distanceFromCam);
    };
    if (_canvas)
        assign(*_canvas);
    // Inactive canvases are included, so that they have their camera by the time they are shown.
    if (_assignChildren)
        Owner().ForEachComponentInChildren<Canvas>(Search::IncludeInactive, assign);
}

Ref<Camera> AssignCamToCanvas::FindCamera() const
{
    const Ref<SceneObject> tagged = _camTag.empty() ? nullptr : World::Get().FindWithTag(_camTag);
    const Ref<Camera> camera = tagged ? tagged->GetComponent<Camera>() : nullptr;
    // The main camera also steps in when the tagged object has no camera. Without the fallback the
    // result can be null, and the canvases are then given that.
    return !camera && _fallbackToMainCam ? Camera::Main() : camera;
}

} // namespace BL::Core
