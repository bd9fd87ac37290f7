/*
 * Settles which mode and camera a canvas has, and makes an outermost canvas fill its view. Mode
 * and camera come from the outermost canvas, reached through Outer, which keeps its answer until
 * the UI system's tree version moves on. FitToView turns the view's pixels into a size in canvas
 * units and a world scale, and PlaceInWorld writes the resulting placement to the object.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"

namespace engine {
namespace {

/// Touches only what differs, so that a canvas that stands still leaves the placements below it alone.
void PlaceInWorld(SceneObject& object, Vec3 position, Quat rotation, float scale)
{
    const Ref<SceneObject> parent = object.Parent();
    // Local scale is relative to the parent: a wanted 0.5 under a parent scaled to 2 becomes 0.25.
    // A parent scaled to 0 gives no finite result, and the old scale then stays.
    const Vec3 localScale = scale / (parent ? parent->WorldScale() : Vec3(1));
    if (object.LocalScale() != localScale && IsFinite(localScale))
        object.SetLocalScale(localScale);
    if (object.Rotation() != rotation)
        object.SetRotation(rotation);
    if (object.Position() != position)
        object.SetPosition(position);
}

} // namespace

void Canvas::Describe(Type<Canvas>& type)
{
    type.Base<Sorted>()
        .Field("mode", &Canvas::_mode)
        .Field("camera", &Canvas::_camera)
        .Field("planeDistance", &Canvas::_planeDistance)
        .Field("referenceSize", &Canvas::_referenceSize)
        .Field("overrideSorting", &Canvas::_overrideSorting)
        .Field("takesPointer", &Canvas::_takesPointer);
}

CanvasMode Canvas::Mode() const
{
    const CanvasMode mode = Outermost()._mode;
    return mode == CanvasMode::Camera && !WorldCamera() ? CanvasMode::Overlay : mode;
}

Ref<Camera> Canvas::WorldCamera() const
{
    const Canvas& outermost = Outermost();
    if (outermost._mode == CanvasMode::Overlay)
        return nullptr;
    return outermost._camera ? outermost._camera : Camera::Main();
}

void Canvas::SetWorldCamera(Ref<Camera> camera)
{
    _camera = camera;
}

bool Canvas::IsShowing() const
{
    const Ref<Canvas> outer = Outer();
    return IsActiveAndEnabled() && (!outer || outer->IsShowing());
}

Ref<Canvas> Canvas::Outer() const
{
    const uint64_t version = UiSystem::Get().TreeVersion();
    if (std::exchange(_outerVersion, version) != version) {
        const Ref<SceneObject> parent = Owner().Parent();
        // The search starts at the parent so that the canvas cannot find itself. Inactive ones
        // count too, so a disabled outer canvas still hides this one through IsShowing.
        _outer = parent ? parent->GetComponentInParent<Canvas>(Search::IncludeInactive) : nullptr;
    }
    return _outer;
}

const Canvas& Canvas::Outermost() const
{
    const Ref<Canvas> outer = Outer();
    return outer ? outer->Outermost() : *this;
}

void Canvas::FitToView()
{
    if (!_rect)
        _rect = RectTransform::Of(Owner());
    if (_mode == CanvasMode::World || Outer())
        return;

    const Ref<Camera> camera = WorldCamera();
    // The floor of 1 keeps an empty view or reference size from causing a division by zero below.
    const Vec2 pixels = glm::max(camera ? camera->PixelRect().Size() : Vec2(Screen::Size()), 1.0F);
    const Vec2 scales = pixels / glm::max(_referenceSize, 1.0F);
    // The smaller ratio lets the whole reference area fit. A view of 1920x1200 with a reference of
    // 1280x720 gives 1.5 and 1.67, so 1.5 pixels per unit and a size of 1280x800.
    const float pixelsPerUnit = std::min(scales.x, scales.y);
    if (const Vec2 size = pixels / pixelsPerUnit; size != _rect->SizeDelta())
        _rect->SetSizeDelta(size);

    if (camera) {
        // World height of the view at the plane, divided by its pixels: a half height of 5 over
        // 1000 pixels makes 0.01 per pixel.
        const float worldPerPixel = 2 * camera->HalfSizeAt(_planeDistance).y / pixels.y;
        PlaceInWorld(Owner(), camera->ViewportToWorldPoint({_rect->Pivot(), _planeDistance}),
                     camera->Owner().Rotation(), pixelsPerUnit * worldPerPixel);
    } else {
        PlaceInWorld(Owner(), {pixels * _rect->Pivot(), 0}, kNoRotation, pixelsPerUnit);
    }
}

bool Canvas::IsSeenIn(const View& view) const
{
    if (!DrawsItself())
        return false;
    // An overlay has no camera, so the comparison of null with null puts it in the view that has
    // none.
    return Mode() == CanvasMode::World ? view.GetCamera() != nullptr : view.GetCamera() == WorldCamera().Get();
}

void Canvas::OnValidate()
{
    FitToView();
}

void Canvas::OnEnabled()
{
    Drawable::OnEnabled();
    UiSystem::Get().Add(*this);
    UiSystem::Get().NoteTreeChange();
    FitToView();
}

void Canvas::OnDisabled()
{
    UiSystem::Get().NoteTreeChange();
}

std::optional<Vec3> PointInPlaneOf(const SceneObject& object, Vec2 screenPoint, Ref<Camera> camera)
{
    // An overlay's world is the screen's pixels, so the point needs no ray, only the object's
    // depth.
    if (!camera)
        return Vec3(screenPoint, object.Position().z);
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = ray.DistanceToPlane(object.Position(), object.Forward());
    return distance && *distance >= 0 ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

} // namespace engine
