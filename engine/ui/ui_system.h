#pragma once

#include "engine/base/service.h"
#include "engine/scene/roster.h"
#include "engine/ui/raycaster.h"

namespace engine {

class Canvas;
class EventSystem;
class RectTransform;

/// Gives the interface its two turns in a frame, and knows what lies under a screen point.
class UiSystem : public Service<UiSystem> {
public:
    UiSystem();
    ~UiSystem();

    /// Sends this frame's pointer events, before the game's updates.
    void ProcessInput();
    /// Fits the canvases to the screen and lays out what has changed, after everything has moved.
    void UpdateLayout();

    /// The front-most thing at a screen point, among the canvases and the colliders that raycasters see.
    PointerHit Raycast(Vec2 screenPoint);

    void Add(RectTransform& rect);
    void Add(Canvas& canvas);
    void Add(ColliderRaycaster& raycaster);
    void Add(EventSystem& events);
    /// The one that has been enabled longest.
    Ref<EventSystem> CurrentEventSystem();

    /// Changes whenever an element comes, goes or changes its place in the tree.
    uint64_t TreeVersion() const { return _treeVersion; }
    void NoteTreeChange() { ++_treeVersion; }

private:
    FrontHit RaycastCanvases(Vec2 screenPoint);
    void ReportMouseOver();

    Roster<RectTransform> _rects;
    Roster<Canvas> _canvases;
    Roster<ColliderRaycaster> _raycasters;
    Roster<EventSystem> _eventSystems;
    uint64_t _treeVersion = 1;
    Ref<SceneObject> _underMouse;
};

} // namespace engine
