#pragma once

#include <optional>

namespace engine {

namespace detail {
void AtEndOfRun(void (*reset)());
}

/// What would otherwise be a static variable: the one `State`, made at first use and forgotten when the run ends.
/// A second run in the same process, as in a test that quits and continues, starts as clean as the first.
template <class State>
State& PerRun()
{
    static std::optional<State> state;
    if (!state) {
        state.emplace();
        detail::AtEndOfRun([] { state.reset(); });
    }
    return *state;
}

/// Forgets every `PerRun` state.
void EndRun();

} // namespace engine
