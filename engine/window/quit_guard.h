#pragma once

#include <chrono>

/// Sees to it that a program that was asked to end does end, whatever a library waits for meanwhile. What runs in a
/// signal handler here only reads and writes atomics, writes a line made beforehand, and ends the process.
namespace engine::QuitGuard {

/// A signal this soon after the first is the same request: a terminal that closes may send two hang-ups at once.
inline constexpr std::chrono::seconds kSameRequest{1};

/// From now on SIGINT, SIGTERM and SIGHUP ask for a quit. A later one, once `kSameRequest` has passed, ends the
/// program at once with the status 128 + its number: the frame loop may be stuck inside a library.
void Install();

/// Whether one of those signals has come.
bool WasSignalled();

/// For the program once everything is saved: what is left of ending may take `limit`, after which the program ends at
/// once with `status`. Needs no thread, since one may not be had.
void EndWithin(std::chrono::milliseconds limit, int status);

} // namespace engine::QuitGuard
