#pragma once

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

namespace engine {

class Component;
struct StartedRoutine;

/// A routine that was started. It is safe to keep after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<StartedRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop() const;
    /// Over once the routine has ended or was stopped.
    Wait Completion() const;

private:
    std::weak_ptr<StartedRoutine> _routine;
};

/// Resumes routines, in the order in which they were started.
class RoutineScheduler {
public:
    /// Runs the routine to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);

    void ResumeAfterUpdate() { Resume(false); }
    void ResumeAtEndOfFrame() { Resume(true); }
    void Clear() { _routines.clear(); }

private:
    void Resume(bool atEndOfFrame);

    std::vector<std::shared_ptr<StartedRoutine>> _routines;
};

} // namespace engine
