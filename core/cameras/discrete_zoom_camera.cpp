/*
 * Changes the camera's orthographic size by whole levels, each level halving it. Input and
 * operations end in `SetZoomLevel`, which derives the size from the one found at creation, not
 * from the present one.
 */
#include "core/cameras/discrete_zoom_camera.h"

#include "engine/scene/type.h"

using namespace engine;

void DiscreteZoomCamera::Describe(Type<DiscreteZoomCamera>& type)
{
    type.Field("_zoomCamera", &DiscreteZoomCamera::_zoomCamera)
        .Field("_zoomIncrement", &DiscreteZoomCamera::_zoomIncrement)
        .Field("_nrOfZoomLevels", &DiscreteZoomCamera::_nrOfZoomLevels)
        .Operation("ZoomIn", &DiscreteZoomCamera::ZoomIn)
        .Operation("ZoomOut", &DiscreteZoomCamera::ZoomOut)
        .Operation("ResetZoom", &DiscreteZoomCamera::ResetZoom);
}

void DiscreteZoomCamera::OnCreated()
{
    _cam = GetComponent<Camera>();
    _initialOrthographiSize = _cam->OrthographicSize();
    _zoomCamera.performed.Add(*this, [this](const InputContext& scroll) { scroll.value.y > 0 ? ZoomIn() : ZoomOut(); });
}

void DiscreteZoomCamera::SetZoomLevel(int level)
{
    _zoomLevel = level;
    // An initial size of 8 at level 2 gives 8 / 4 = 2.
    _cam->SetOrthographicSize(std::ldexp(_initialOrthographiSize, -level));
}
