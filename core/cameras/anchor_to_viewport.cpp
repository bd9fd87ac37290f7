/*
 * Moves its object in each update so that a chosen point of its bounds sits at a chosen point of
 * the view. RefreshData supplies the camera and renderers that OnUpdate works with.
 */
#include "core/cameras/anchor_to_viewport.h"

#include "core/foundation/render_extensions.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"

using namespace engine;
using namespace Brackenloft::Core;

void AnchorToViewport::Describe(Type<AnchorToViewport>& type)
{
    type.Field("_camRef", &AnchorToViewport::_camRef)
        .Field("_anchor", &AnchorToViewport::_anchor)
        .Field("_pivot", &AnchorToViewport::_pivot)
        .Operation("SetAnchor", &AnchorToViewport::SetAnchor)
        .Operation("SetPivot", &AnchorToViewport::SetPivot)
        .Operation("RefreshData", &AnchorToViewport::RefreshData);
}

void AnchorToViewport::RefreshData()
{
    _cam = _camRef ? _camRef->cam : Camera::Main();
    // This list is kept, so renderers added later count only after another refresh.
    _renderers = Owner().GetComponentsInChildren<Renderer>();
}

void AnchorToViewport::OnUpdate()
{
    if (!_cam) {
        Log::Error("{}: has no camera to place its object by", Path());
        // Logs once instead of in every frame; RefreshData alone does not enable it again.
        SetEnabled(false);
        return;
    }
    const Vec2 size = SceneObjectExtensions::CalculateObjectBoundsCheaper(Owner(), _renderers).Size();
    const float depth = std::abs(_cam->Owner().Position().z - Owner().Position().z);
    // With bounds of 4 by 2, pivot (0, 0) shifts the object by (2, 1), and (0.5, 0.5) by nothing.
    Owner().SetPosition(_cam->ViewportToWorldPoint({_anchor, depth}) - Vec3(size * (_pivot - 0.5F), 0));
}
