/*
 * Runs coroutines in steps, each up to the next wait. Awaiting or yielding stores a `Wait` in the
 * promise, where `Waiting` finds it. `Step` does not check that wait, so the caller must do so
 * first.
 */
#include "engine/scene/routine.h"

#include "engine/base/time.h"

namespace engine {

bool Wait::IsOver() const
{
    return Time::Frame() >= firstFrame && Time::Now() >= until && (!condition || condition());
}

Wait NextFrame()
{
    return {.firstFrame = Time::Frame() + 1};
}

Wait EndOfFrame()
{
    return {.atEndOfFrame = true};
}

Wait Seconds(float seconds)
{
    // Frame times are rounded; without this a wait of a whole number of frames could take one more.
    constexpr double kRounding = 1e-5;
    // The frame bound is what holds zero seconds back, since their time bound already lies just
    // behind now.
    return {.firstFrame = Time::Frame() + 1, .until = Time::Now() + seconds - kRounding};
}

Wait Until(std::function<bool()> condition)
{
    return {.condition = std::move(condition)};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old coroutine ends up in `previous` and is destroyed on return; a routine moved onto
    // itself keeps its own.
    Routine previous(std::exchange(_coroutine, std::exchange(other._coroutine, {})));
    return *this;
}

Routine::~Routine()
{
    if (_coroutine)
        _coroutine.destroy();
}

bool Routine::Step()
{
    if (!_coroutine || _coroutine.done())
        return false;
    promise_type& promise = _coroutine.promise();
    // The innermost routine goes first; once it ends, this one resumes within the same call.
    if (promise.nested.Step())
        return true;
    _coroutine.resume();
    if (promise.failure)
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
    return !_coroutine.done();
}

const Wait& Routine::Waiting() const
{
    const promise_type& promise = _coroutine.promise();
    const bool isNesting = promise.nested && !promise.nested._coroutine.done();
    return isNesting ? promise.nested.Waiting() : promise.wait;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Wait next)
{
    wait = std::move(next);
    // An end-of-frame wait sets no bounds, so `IsOver` would be true at once; it has to suspend
    // regardless.
    return {{}, !wait.atEndOfFrame && wait.IsOver()};
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine routine)
{
    nested = std::move(routine);
    return {{}, &nested};
}

std::suspend_always Routine::promise_type::yield_value(std::any value)
{
    wait = NextFrame();
    wait.value = std::move(value);
    return {};
}

} // namespace engine
