/*
 * Holds a reset for each per-run state that was made, and runs them newest first until none is
 * left.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace engine {
namespace {

constinit std::vector<void (*)()> g_resets;

} // namespace

void detail::AtEndOfRun(void (*reset)())
{
    g_resets.push_back(reset);
}

void EndRun()
{
    while (!g_resets.empty()) {
        const auto reset = g_resets.back();
        g_resets.pop_back();
        reset();
    }
}

} // namespace engine
