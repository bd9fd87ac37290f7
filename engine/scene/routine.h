#pragma once

#include <any>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a routine is waiting for. Make one with the functions below and `co_await` it.
struct Wait {
    bool atEndOfFrame = false;
    uint64_t firstFrame = 0;
    double until = 0;
    std::function<bool()> condition;
    /// What the routine handed out with `co_yield`.
    std::any value;

    bool IsOver() const;
};

Wait NextFrame();
/// After this frame is drawn; or after the next, when asked from there.
Wait EndOfFrame();
/// At least one frame, even for zero seconds.
Wait Seconds(float seconds);
/// No wait at all when the condition already holds.
/// Capture only pointers, references, numbers and `Ref`s: GCC 12 destroys anything else twice inside a `co_await`.
Wait Until(std::function<bool()> condition);

/// A function that spans frames: a coroutine that may `co_await` a `Wait` or another `Routine`, and `co_yield` a value,
/// which waits one frame. It does nothing until a component starts it.
/// Take parameters by value, and never make one from a capturing lambda: both would be gone by the second frame.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// False for a routine that was never given a body.
    explicit operator bool() const { return static_cast<bool>(_coroutine); }

    /// Runs to the next wait; false once the routine has ended. Throws what the routine throws.
    bool Step();
    /// What the last successful `Step` stopped at.
    const Wait& Waiting() const;

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    struct WaitAwaiter : std::suspend_always {
        bool isOver;
        bool await_ready() const { return isOver; }
    };

    struct NestedAwaiter : std::suspend_always {
        Routine* nested;
        bool await_ready() const { return !nested->Step(); }
    };

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

struct Routine::promise_type {
    Wait wait;
    /// The routine that this one is waiting to end.
    Routine nested;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    WaitAwaiter await_transform(Wait next);
    NestedAwaiter await_transform(Routine routine);
    std::suspend_always yield_value(std::any value);
};

} // namespace engine
