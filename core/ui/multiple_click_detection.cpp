/*
 * Counts the clicks of one button and raises an event for the length of the run. Single and double
 * clicks are held back by a timed routine, since a further click may still make them more; a third
 * click is reported at once. The general event comes with the first click, without waiting.
 */
#include "core/ui/multiple_click_detection.h"

#include "core/foundation/ui_extensions.h"
#include "engine/scene/type.h"

using namespace engine;
using namespace Brackenloft::Core;

void EvenSystemMultipleClickDetection::Describe(Type<EvenSystemMultipleClickDetection>& type)
{
    type.Field("timeLimit", &EvenSystemMultipleClickDetection::timeLimit)
        .Field("button", &EvenSystemMultipleClickDetection::button)
        .Field("onAtLeastOneClick", &EvenSystemMultipleClickDetection::onAtLeastOneClick)
        .Field("onSingleClick", &EvenSystemMultipleClickDetection::onSingleClick)
        .Field("onDoubleClick", &EvenSystemMultipleClickDetection::onDoubleClick)
        .Field("onTripleClick", &EvenSystemMultipleClickDetection::onTripleClick);
}

void EvenSystemMultipleClickDetection::OnStarted()
{
    SceneObjectExtensions::AddClickEventTriggerEntry(Owner(), *this,
                                                     [this](const PointerEvent& event) { OnClick(event); });
}

void EvenSystemMultipleClickDetection::OnClick(const PointerEvent& event)
{
    if (event.button != button)
        return;
    // Deactivating the object ends the wait, and the run of clicks with it.
    clickCount = delayedClick.IsRunning() ? clickCount + 1 : 1;
    // The wait starts anew with each click. At the default 0.25 seconds, clicks at 0, 0.2 and 0.4
    // make a triple, as each gap is below the limit.
    delayedClick.Stop();
    if (clickCount == 1) {
        delayedClick = StartRoutine(DelayedClick(&onSingleClick));
        onAtLeastOneClick.Raise();
    } else if (clickCount == 2) {
        delayedClick = StartRoutine(DelayedClick(&onDoubleClick));
    } else {
        // No wait is started here, so a fourth quick click finds no routine running and counts as
        // 1 again.
        onTripleClick.Raise();
    }
}

Routine EvenSystemMultipleClickDetection::DelayedClick(const Event<>* event)
{
    co_await Seconds(timeLimit);
    event->Raise();
}
