#pragma once

#include "engine/scene/component.h"

#include <any>
#include <memory>

/// Runs a routine on a component and remembers the last value that it yielded.
/// Wait for `routine.Completion()`, then read `Result`. The routine runs on even if this is dropped.
class RoutineWithData {
    std::shared_ptr<std::any> _result = std::make_shared<std::any>();

public:
    RoutineWithData(engine::Component& owner, engine::Routine target);

    /// Empty until the routine yields a value.
    const std::any& Result() const { return *_result; }

    engine::RoutineHandle routine;
};
