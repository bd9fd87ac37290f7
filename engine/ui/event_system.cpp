/*
 * Runs one input module per call and keeps the selection. Process drops a selection that no longer
 * shows, picks the first enabled module, lets UseModule cancel the pointers of the one it
 * replaces, and then runs it.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"

namespace engine {

Ref<EventSystem> EventSystem::Current()
{
    return UiSystem::Get().CurrentEventSystem();
}

bool EventSystem::IsFocused()
{
    return Screen::HasFocus();
}

void EventSystem::SetSelectedObject(Ref<SceneObject> object)
{
    if (object == _selected)
        return;
    // The field changes before either handler runs, so both already see the new selection.
    SendEvent(std::exchange(_selected, object), &IDeselectHandler::OnDeselect);
    SendEvent(object, &ISelectHandler::OnSelect);
}

void EventSystem::Process()
{
    // A button of a panel that has closed must not answer the enter key.
    if (_selected && !IsSelectionShowing())
        SetSelectedObject(nullptr);

    Ref<PointerInputModule> first;
    Owner().ForEachComponent<PointerInputModule>([&first](PointerInputModule& module) {
        if (!first && module.IsActiveAndEnabled())
            first = module;
    });
    UseModule(first);
    if (first)
        Guarded(*first, [&first] { first->Process(); });
}

void EventSystem::OnEnabled()
{
    UiSystem::Get().Add(*this);
}

void EventSystem::UseModule(Ref<PointerInputModule> module)
{
    // A module that stays in use keeps its pointers. Disabling passes null, which cancels those of
    // the last module.
    if (const Ref<PointerInputModule> former = std::exchange(_module, module); former && former != module)
        former->CancelPointers();
}

bool EventSystem::IsSelectionShowing() const
{
    const Ref<Canvas> canvas = _selected->GetComponentInParent<Canvas>();
    return _selected->IsActiveInHierarchy() && (!canvas || canvas->IsShowing());
}

} // namespace engine
