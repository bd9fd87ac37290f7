/*
 * Turns the state of one pointer into enter, exit, press, click, drag and drop events. All
 * progress is kept in the PointerEvent, so the steps depend on the caller having renewed its
 * position, delta and hit. Press picks the targets, ProcessDrag may take the press away from its
 * target, and Release ends both and decides between click and drop. Handlers may cause further
 * steps on the same event, so state is often changed before an event is sent.
 */
#include "engine/ui/pointer_steps.h"

#include "engine/base/time.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

namespace engine::PointerSteps {
namespace {

constexpr double kMostSecondsBetweenClicks = 0.3;
constexpr float kDragThresholdPixels = 10;

/// Tells the objects that the pointer has left, and then those that it has entered, innermost first.
void Hover(PointerEvent& event, Ref<SceneObject> target)
{
    std::vector<Ref<SceneObject>>& hovered = event.hovered;
    // Comparing the innermost object is enough to tell that the pointer is still over the same
    // thing.
    if (hovered.empty() ? !target : target && hovered.front() == target)
        return;
    std::vector<Ref<SceneObject>> chain;
    for (Ref<SceneObject> object = target; object; object = object->Parent())
        chain.push_back(object);
    // The new chain is stored before anyone is told. The loops below run over local copies, so a
    // handler that cancels the pointer cannot change a list that is being walked.
    const std::vector<Ref<SceneObject>> former = std::exchange(hovered, chain);

    const auto tellMissing = [&event](const auto& objects, const auto& missingFrom, auto handle) {
        for (const Ref<SceneObject>& object : objects)
            if (std::find(missingFrom.begin(), missingFrom.end(), object) == missingFrom.end())
                SendEvent(object, handle, event);
    };
    // Going from button A to button B in the same panel turns the chain A, panel into B, panel: A
    // is left, B is entered and the panel hears nothing.
    tellMissing(former, chain, &IPointerExitHandler::OnPointerExit);
    tellMissing(chain, former, &IPointerEnterHandler::OnPointerEnter);
}

void DeselectUnlessWithin(Ref<SceneObject> hit)
{
    const Ref<EventSystem> events = EventSystem::Current();
    // A press on nothing also clears the selection.
    if (events && events->SelectedObject() && !(hit && hit->IsWithin(*events->SelectedObject())))
        events->SetSelectedObject(nullptr);
}

void Press(PointerEvent& event)
{
    const Ref<SceneObject> hit = event.currentRaycast.object;
    event.isEligibleForClick = event.usesDragThreshold = true;
    event.isDragging = false;
    event.delta = {};
    event.pressPosition = event.position;
    event.pressRaycast = event.currentRaycast;
    DeselectUnlessWithin(hit);
    // A finger arrives and presses at once, so its objects are entered before they hear of the
    // press.
    if (event.IsTouch())
        Hover(event, hit);

    event.pressTarget = SendEventUp(hit, &IPointerDownHandler::OnPointerDown, event);
    // If nothing took the press, the click handler becomes its target, so that Release can still
    // find a click.
    if (!event.pressTarget)
        event.pressTarget = FindHandler<IPointerClickHandler>(hit);
    // The exchange stores the new target and yields the former one for the comparison. Time counts
    // from the previous press: presses on one object at 1.0, 1.2 and 1.6 seconds give counts of 1,
    // 2 and 1.
    const bool isRepeat = std::exchange(event.lastPressTarget, event.pressTarget) == event.pressTarget &&
                          Time::Now() - event.clickTime < kMostSecondsBetweenClicks;
    event.clickCount = isRepeat ? event.clickCount + 1 : 1;
    event.clickTime = Time::Now();

    event.dragTarget = FindHandler<IDragHandler>(hit);
    SendEvent(event.dragTarget, &IInitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

/// `hit` is what the pointer is let go over.
void Release(PointerEvent& event, Ref<SceneObject> hit)
{
    // Emptied before any event goes out, so a handler that cancels the pointer finds no press to
    // release a second time.
    const Ref<SceneObject> pressed = std::exchange(event.pressTarget, nullptr);
    SendEvent(pressed, &IPointerUpHandler::OnPointerUp, event);
    // A click needs the pressed object to be the click handler for what is now under the pointer.
    // A drag that ends in a click drops nothing.
    if (event.isEligibleForClick && pressed && pressed == FindHandler<IPointerClickHandler>(hit))
        SendEvent(pressed, &IPointerClickHandler::OnPointerClick, event);
    else if (event.isDragging)
        SendEventUp(hit, &IDropHandler::OnDrop, event);
    event.isEligibleForClick = false;

    // Comes after the drop, whose handlers can still read the drag target from the event.
    if (event.isDragging)
        SendEvent(event.dragTarget, &IEndDragHandler::OnEndDrag, event);
    event.isDragging = false;
    event.dragTarget = nullptr;
    // A lifted finger is over nothing, whereas a mouse stays over what it was released on.
    if (event.button == PointerButton::Left)
        Hover(event, event.IsTouch() ? nullptr : hit);
}

} // namespace

void ProcessPress(const PointerState& pointer)
{
    if (pointer.wasPressed)
        Press(pointer.event);
    if (pointer.wasReleased)
        Release(pointer.event, pointer.event.currentRaycast.object);
}

void ProcessMove(PointerEvent& event)
{
    Hover(event, event.currentRaycast.object);
    // Goes by index and checks the size each time, since a handler may replace the list.
    for (size_t i = 0; event.delta != Vec2(0) && i < event.hovered.size(); ++i)
        SendEvent(event.hovered[i], &IPointerMoveHandler::OnPointerMove, event);
}

void ProcessDrag(PointerEvent& event)
{
    if (!event.dragTarget || event.delta == Vec2(0))
        return;
    if (!event.isDragging) {
        // From a press at (100, 100), (106, 107) is about 9.2 pixels away and starts nothing,
        // while (106, 108) is exactly 10 and starts the drag.
        if (event.usesDragThreshold && glm::distance(event.position, event.pressPosition) < kDragThresholdPixels)
            return;
        event.isDragging = true;
        SendEvent(event.dragTarget, &IBeginDragHandler::OnBeginDrag, event);
        // Dragging a list takes the press away from the button that it began on.
        if (event.pressTarget != event.dragTarget) {
            event.isEligibleForClick = false;
            SendEvent(std::exchange(event.pressTarget, nullptr), &IPointerUpHandler::OnPointerUp, event);
        }
    }
    // Also sent in the frame that begins the drag, right after OnBeginDrag.
    SendEvent(event.dragTarget, &IDragHandler::OnDrag, event);
}

void Cancel(PointerEvent& event)
{
    // Handlers of the events that follow see the pointer over nothing. A drag in progress still
    // gets its end.
    event.currentRaycast = {};
    Release(event, nullptr);
}

} // namespace engine::PointerSteps
