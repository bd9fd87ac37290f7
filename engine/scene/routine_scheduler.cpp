/*
 * Keeps started routines in a list and steps those whose wait is over. The list holds the owning
 * pointers and handles only weak ones, so keeping a handle does not keep a routine. Ending is a
 * flag or a change in the owner; the sweep at the end of `Resume` then frees the frame.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/component.h"

namespace engine {

/// Stopping only marks a routine. It may be the one that is running, so its frame is freed later.
struct StartedRoutine {
    Routine routine;
    Ref<Component> owner;
    uint32_t epoch = 0;
    bool hasEnded = false;

    bool IsRunning() const { return !hasEnded && owner && !owner->IsDoomed() && owner->RoutineEpoch() == epoch; }

    void Step()
    {
        if (!routine.Step())
            hasEnded = true;
    }
};

bool RoutineHandle::IsRunning() const
{
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (const auto routine = _routine.lock())
        routine->hasEnded = true;
}

Wait RoutineHandle::Completion() const
{
    // An empty handle, or one whose routine is already freed, counts as not running, so this wait
    // is over at once.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine)
{
    const auto started = std::make_shared<StartedRoutine>(std::move(routine), owner, owner.RoutineEpoch());
    _routines.push_back(started);
    if (!Guarded(owner, [&] { started->Step(); }))
        started->hasEnded = true;
    return RoutineHandle(started);
}

void RoutineScheduler::Resume(bool atEndOfFrame)
{
    // Routines started from here have just taken their step.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        // A start during a step may move the list's storage, but not the routine that this refers
        // to.
        StartedRoutine& started = *_routines[i];
        // `IsRunning` comes first because `Waiting` needs a body, and a routine without one was
        // marked as ended by its first step.
        if (!started.IsRunning() || started.routine.Waiting().atEndOfFrame != atEndOfFrame)
            continue;
        const auto resumeIfDue = [&started] {
            if (started.routine.Waiting().IsOver())
                started.Step();
        };
        if (!Guarded(*started.owner, resumeIfDue))
            started.hasEnded = true;
    }
    std::erase_if(_routines, [](const auto& started) { return !started->IsRunning(); });
}

} // namespace engine
