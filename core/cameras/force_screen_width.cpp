/*
 * Sets the orthographic size that a width rule yields for the present aspect ratio. The two
 * fitters find their camera in `ForceARFix` and afterwards recompute only in updates where the
 * aspect differs from `AR`, while `ForceMinScreenWidthAndHeight` recomputes in each update. The
 * sizing methods use the stored camera, so the lookup has to come first.
 */
#include "core/cameras/force_screen_width.h"

#include "engine/scene/type.h"

using namespace engine;

namespace BL::Core {

void ForceScreenWidth::Describe(Type<ForceScreenWidth>& type)
{
    type.Base<WidthFitter>()
        .Operation("ForceARFix", &ForceScreenWidth::ForceARFix)
        .Operation("ChangeCamSize", &ForceScreenWidth::ChangeCamSize);
}

void ForceScreenWidth::ForceARFix()
{
    // Validation, enabling and starting each pass through here, so whichever runs first supplies
    // the camera.
    _camera = GetComponent<Camera>();
    ChangeCamSize();
}

void ForceScreenWidth::ChangeCamSize()
{
    _camera->SetOrthographicSize(Fit(_camera->Aspect()));
}

void ForceScreenWidth::OnUpdate()
{
    if (_camera->Aspect() != AR)
        ChangeCamSize();
}

void ForceScreenWidthVirtualCam::Describe(Type<ForceScreenWidthVirtualCam>& type)
{
    type.Base<WidthFitter>()
        .Field("_onCamChanged", &ForceScreenWidthVirtualCam::_onCamChanged)
        .Operation("ForceARFix", &ForceScreenWidthVirtualCam::ForceARFix)
        .Operation("ChangeCamSize", &ForceScreenWidthVirtualCam::ChangeCamSize);
}

void ForceScreenWidthVirtualCam::ForceARFix()
{
    _camera = GetComponent<VirtualCamera>();
    ChangeCamSize();
}

void ForceScreenWidthVirtualCam::ChangeCamSize()
{
    _camera->Lens().orthographicSize = GetHalfHeight();
    // Raised after the lens is written, so that listeners read the new size.
    _onCamChanged.Raise();
}

float ForceScreenWidthVirtualCam::GetHalfHeight()
{
    return Fit(_camera->Aspect());
}

void ForceScreenWidthVirtualCam::OnUpdate()
{
    if (_camera->Aspect() != AR)
        ChangeCamSize();
}

void ForceMinScreenWidthAndHeight::Describe(Type<ForceMinScreenWidthAndHeight>& type)
{
    type.Field("MinWidth", &ForceMinScreenWidthAndHeight::MinWidth)
        .Field("MinHeight", &ForceMinScreenWidthAndHeight::MinHeight);
}

void ForceMinScreenWidthAndHeight::OnStarted()
{
    _camera = GetComponent<Camera>();
    ChangeCamSize();
}

void ForceMinScreenWidthAndHeight::ChangeCamSize()
{
    AR = _camera->Aspect();
    // Built afresh from the public fields, so a change to either takes effect in the next update.
    const WidthRule rule{.Width = MinWidth, .checkMinHeight = true, .MinHeight = MinHeight};
    _camera->SetOrthographicSize(rule.HalfHeightFor(AR));
}

} // namespace BL::Core
