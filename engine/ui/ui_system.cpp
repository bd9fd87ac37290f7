/*
 * Runs the interface's input and layout turns over rosters of rectangles, canvases, raycasters and
 * event systems. The input turn lays out pending changes, reports what the mouse is over and then
 * lets the current event system work. Point queries gather candidates in one FrontHit, which
 * yields the winner.
 */
#include "engine/ui/ui_system.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace engine {

UiSystem::UiSystem()
{
    // Colliders do not count here: a pinch may well begin on something that can be tapped.
    Input::Get().isOverInterface = [this](Vec2 point) {
        return static_cast<bool>(RaycastCanvases(point).Hit().object);
    };
}

UiSystem::~UiSystem()
{
    // The callback holds a pointer to this object and must not outlive it.
    Input::Get().isOverInterface = nullptr;
}

void UiSystem::ProcessInput()
{
    // A scene that has just come in has not been laid out yet.
    Layout::RebuildMarked();
    ReportMouseOver();
    if (const Ref<EventSystem> events = CurrentEventSystem())
        events->Process();
}

void UiSystem::UpdateLayout()
{
    // Rectangles catch up with the tree and canvases take their size first, so the rebuild also
    // covers what these two steps have marked.
    _rects.ForEach([](RectTransform& rect) { rect.FollowTree(); });
    _canvases.ForEach([](Canvas& canvas) { Guarded(canvas, [&canvas] { canvas.FitToView(); }); });
    Layout::RebuildMarked();
}

PointerHit UiSystem::Raycast(Vec2 screenPoint)
{
    FrontHit front = RaycastCanvases(screenPoint);
    // The colliders compete in the same FrontHit as the canvases, so one winner comes out of both.
    _raycasters.ForEach([&](const ColliderRaycaster& raycaster) { raycaster.Raycast(screenPoint, front); });
    return front.Hit();
}

void UiSystem::Add(RectTransform& rect)
{
    _rects.Add(rect);
}

void UiSystem::Add(Canvas& canvas)
{
    _canvases.Add(canvas);
}

void UiSystem::Add(ColliderRaycaster& raycaster)
{
    _raycasters.Add(raycaster);
}

void UiSystem::Add(EventSystem& events)
{
    _eventSystems.Add(events);
}

Ref<EventSystem> UiSystem::CurrentEventSystem()
{
    Ref<EventSystem> first;
    _eventSystems.ForEach([&first](EventSystem& events) {
        if (!first)
            first = events;
    });
    return first;
}

FrontHit UiSystem::RaycastCanvases(Vec2 screenPoint)
{
    FrontHit front;
    _canvases.ForEach([&](Canvas& canvas) { canvas.Raycast(screenPoint, front); });
    return front;
}

void UiSystem::ReportMouseOver()
{
    // Looks at colliders through the main camera only, so a canvas in front does not hide them.
    // Without a mouse or a camera the hit stays empty, and the object last entered is told that
    // the mouse has left.
    FrontHit front;
    const Ref<Mouse> mouse = Pointer::Current().As<Mouse>();
    if (const Ref<Camera> camera = mouse ? Camera::Main() : nullptr) {
        Raycast2DColliders(*camera, mouse->Position(), kDefaultRaycastLayers, front);
        Raycast3DColliders(*camera, mouse->Position(), kDefaultRaycastLayers, front);
    }
    if (const Ref<SceneObject> object = front.Hit().object; object != _underMouse) {
        // The new object is stored before either handler runs, and the old one hears of the exit
        // before the new one hears of the entry.
        SendEvent(std::exchange(_underMouse, object), &IMouseOverListener::OnMouseExit);
        SendEvent(object, &IMouseOverListener::OnMouseEnter);
    }
}

} // namespace engine
