/*
 * Shows and hides objects in two ways: through a canvas, or by activating the object itself. Both
 * components hide themselves on creation through Register, unless a flag records that someone has
 * already set their state. The helper functions at the end choose between a component and the bare
 * object, so callers need not know which kind they hold.
 */
#include "core/ui/display_objects.h"

#include "core/foundation/transform_extensions.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_element.h"

using namespace engine;

namespace Brackenloft::Core {

void CanvasDisplayObject::Describe(Type<CanvasDisplayObject>& type)
{
    // Enable is overloaded, so a cast has to pick the version. The one with a parameter gets a
    // name of its own to keep the two apart.
    type.Field("_onEnable", &CanvasDisplayObject::_onEnable)
        .Field("_onDisable", &CanvasDisplayObject::_onDisable)
        .Operation("Enable", static_cast<void (CanvasDisplayObject::*)()>(&CanvasDisplayObject::Enable))
        .Operation("SetShown", static_cast<void (CanvasDisplayObject::*)(bool)>(&CanvasDisplayObject::Enable))
        .Operation("Disable", &CanvasDisplayObject::Disable)
        .Operation("Register", &CanvasDisplayObject::Register);
}

Canvas& CanvasDisplayObject::Canvas()
{
    // Looked up on first use, since Enable may be called before OnCreated has run. The object must
    // have a canvas, as the result is dereferenced.
    if (!_canvas)
        _canvas = GetComponent<engine::Canvas>();
    return *_canvas;
}

void CanvasDisplayObject::Enable(bool enable)
{
    // Only showing touches the owner. Hiding leaves it active and switches off the canvas instead.
    if (enable && !Owner().IsActiveSelf())
        Owner().SetActive(true);
    // Set before the early return: a panel whose canvas is already enabled still counts as shown,
    // and a later Register must not hide it.
    _registered = true;
    // A repeated call leaves the descendants alone and raises no event.
    if (Canvas().IsEnabled() == enable)
        return;

    Canvas().SetEnabled(enable);
    BLTransformExtensions::ExecuteForAllChildren(Owner(), [enable](SceneObject& descendant) {
        // The canvas hides its elements and the canvases within it. Anything else, be it a sprite, a model or a bare
        // rectangle holding a script, would go on showing or running, so it goes along with the panel.
        if (!descendant.GetComponent<UiElement>() && !descendant.GetComponent<engine::Canvas>())
            descendant.SetActive(enable);
    });
    (enable ? _onEnable : _onDisable).Raise();
}

void CanvasDisplayObject::Register()
{
    if (!_registered)
        Disable();
}

void DisplayObject::Describe(Type<DisplayObject>& type)
{
    type.Operation("Register", &DisplayObject::Register)
        .Operation("SetActive", &DisplayObject::SetActive)
        .Operation("Solo", &DisplayObject::Solo)
        .Operation("HideAll", &DisplayObject::HideAll);
}

void DisplayObject::Register()
{
    if (!_activated)
        SetActive(false);
}

void DisplayObject::SetActive(bool value)
{
    // Set first, because activating the object may run OnCreated, and Register would then hide it
    // again.
    _activated = true;
    Owner().SetActive(value);
}

void DisplayObject::Solo()
{
    // Works on a list gathered beforehand, so the hierarchy can change while siblings are hidden.
    // The null check covers one destroyed on the way.
    for (const Ref<DisplayObject>& sibling : Siblings())
        if (sibling && sibling.Get() != this)
            sibling->SetActive(false);
    SetActive(true);
}

void DisplayObject::HideAll()
{
    // Deactivates the objects directly, without marking them as activated. One that has not
    // registered yet will therefore still hide itself when it does.
    for (const Ref<DisplayObject>& sibling : Siblings())
        if (sibling)
            sibling->Owner().SetActive(false);
}

std::vector<Ref<DisplayObject>> DisplayObject::Siblings() const
{
    const Ref<SceneObject> parent = Owner().Parent();
    std::vector<Ref<DisplayObject>> siblings;
    // An object without a parent has the scene's roots as its neighbours. Those without a
    // DisplayObject are left out, so Solo and HideAll do not touch them.
    for (const auto& object : parent ? parent->Children() : World::Get().Roots())
        if (const Ref<DisplayObject> display = object->GetComponent<DisplayObject>())
            siblings.push_back(display);
    return siblings;
}

void SceneObjectExtensions::SetActiveCheckCanvasDisplay(SceneObject& object, bool active)
{
    if (const Ref<CanvasDisplayObject> display = object.GetComponent<CanvasDisplayObject>())
        display->Enable(active);
}

bool SceneObjectExtensions::IsActiveCheckCanvasDisplay(const SceneObject& object)
{
    const Ref<CanvasDisplayObject> display = object.GetComponent<CanvasDisplayObject>();
    // A hidden panel's object can still be active, so the canvas is what tells whether it shows.
    return display ? display->Canvas().IsEnabled() : object.IsActiveInHierarchy();
}

void SceneObjectExtensions::SetActiveCheckDisplay(SceneObject& object, bool active)
{
    if (const Ref<DisplayObject> display = object.GetComponent<DisplayObject>()) {
        display->SetActive(active);
        return;
    }
    Log::Warning("[SetActiveCheckDisplay] No DisplayObject component found. Trying normal activation.");
    object.SetActive(active);
}

} // namespace Brackenloft::Core
