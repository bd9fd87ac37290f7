#pragma once

#include "engine/ui/canvas.h"

namespace Brackenloft::Core {

/// Shows and hides a panel through its canvas. The panel starts hidden unless something showed it first.
class CanvasDisplayObject : public engine::Component {
public:
    static void Describe(engine::Type<CanvasDisplayObject>& type);

    engine::Canvas& Canvas();

    /// Descendants that the canvas does not draw are activated and deactivated along with it.
    void Enable(bool enable);
    void Enable() { Enable(true); }
    void Disable() { Enable(false); }
    void Register();

protected:
    void OnCreated() override { Register(); }

private:
    bool _registered = false;
    engine::Ref<engine::Canvas> _canvas;
    engine::Event<> _onEnable;
    engine::Event<> _onDisable;
};

/// Shows and hides a plain object. It starts hidden unless something showed it first.
class DisplayObject : public engine::Component {
public:
    static void Describe(engine::Type<DisplayObject>& type);

    void Register();
    void SetActive(bool value);
    /// Shows this one and hides the display objects beside it.
    void Solo();
    /// Hides this one and the display objects beside it.
    void HideAll();

protected:
    void OnCreated() override { Register(); }

private:
    /// Those on the children of its parent, or on the roots; itself among them.
    std::vector<engine::Ref<DisplayObject>> Siblings() const;

    bool _activated = false;
};

namespace SceneObjectExtensions {

/// Does nothing to an object without a `CanvasDisplayObject`.
void SetActiveCheckCanvasDisplay(engine::SceneObject& object, bool active);
bool IsActiveCheckCanvasDisplay(const engine::SceneObject& object);
/// Without a `DisplayObject` it warns, and activates or deactivates the object itself.
void SetActiveCheckDisplay(engine::SceneObject& object, bool active);

} // namespace SceneObjectExtensions
} // namespace Brackenloft::Core
