/*
 * Passes presses and releases to one chosen subtree of the UI and drops the rest, and looks up the
 * running input module that can tell what a pointer is over. The filter handles touch first and
 * reads the mouse only when the touch step returns false; both then meet the same target test. The
 * lookup is kept for the run and filled on demand.
 */
#include "core/ui/input_modules.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/input/mouse.h"
#include "engine/scene/type.h"
#include "engine/ui/event_system.h"
#include "engine/window/application.h"

using namespace engine;

namespace Brackenloft::Core::Input {
namespace {

struct ModuleCache {
    Ref<DefaultInputModuleV2> currentInput;
};

} // namespace

void DisableAllInputExceptForTarget::Describe(Type<DisableAllInputExceptForTarget>& type)
{
    type.Field("Target", &DisableAllInputExceptForTarget::Target);
}

void DisableAllInputExceptForTarget::Process()
{
    if (!EventSystem::IsFocused() && ShouldIgnoreEventsOnNoFocus())
        return;
    if (ProcessTouchEvents([this](const PointerState& finger) { ProcessFilteredPress(finger); }))
        return;
    if (const Ref<Mouse> mouse = ChooseMouse())
        ProcessFilteredPress(ReadMouseButton(*mouse, PointerButton::Left));
}

bool DisableAllInputExceptForTarget::ShouldIgnoreEventsOnNoFocus()
{
    const Platform platform = Application::RunningPlatform();
    return platform == Platform::Linux || platform == Platform::Windows || platform == Platform::Mac;
}

void DisableAllInputExceptForTarget::ProcessFilteredPress(const PointerState& pointer)
{
    const Ref<SceneObject> hit = pointer.event.currentRaycast.object;
    // An unset target blocks everything. A pointer that merely moved or stayed down is dropped
    // here too.
    if (!Target || !hit || !hit->IsWithin(*Target) || !(pointer.wasPressed || pointer.wasReleased))
        return;
    PointerSteps::ProcessPress(pointer);
    m_InputPointerEvent = pointer.event;
}

Ref<DefaultInputModuleV2> DefaultInputModuleV2::instance()
{
    Ref<DefaultInputModuleV2>& currentInput = PerRun<ModuleCache>().currentInput;
    // With a cached module, events is null and the search is skipped. While the cache is empty,
    // each call searches again.
    if (const Ref<EventSystem> events = currentInput ? nullptr : EventSystem::Current())
        currentInput = events->CurrentInputModule().As<DefaultInputModuleV2>();
    if (!currentInput)
        Log::Error("Missing DefaultInputModuleV2.");
    return currentInput;
}

} // namespace Brackenloft::Core::Input
