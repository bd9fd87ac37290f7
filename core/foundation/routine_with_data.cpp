/*
 * Steps one routine from inside another and copies each yielded value into a box that both the
 * routine and the object hold.
 */
#include "core/foundation/routine_with_data.h"

using namespace engine;

namespace {

Routine Forward(Routine target, std::shared_ptr<std::any> result)
{
    while (target.Step()) {
        const Wait& wait = target.Waiting();
        *result = wait.value;
        co_await wait;
    }
    co_yield *result;
}

} // namespace

// `_result` is declared before `routine`, so the box already exists when it is handed over here.
RoutineWithData::RoutineWithData(Component& owner, Routine target)
    : routine(owner.StartRoutine(Forward(std::move(target), _result)))
{
}
