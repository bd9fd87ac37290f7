#include "engine/window/quit_guard.h"

#include "engine/base/log.h"

#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <type_traits>

namespace engine::QuitGuard {
namespace {

constexpr int64_t kNever = INT64_MIN;

std::atomic<int64_t> g_firstSignal = kNever;
std::atomic<bool> g_isSaved = false;
std::atomic<int> g_status = EXIT_SUCCESS;
static_assert(std::atomic<int64_t>::is_always_lock_free, "a signal handler may not wait for a lock");

/// A line made while memory can still be had, and never changed while a handler may read it. It has no destructor: a
/// handler may run while exit destroys the program's objects, as a library waits in its own teardown.
class PreparedLine {
public:
    void Set(std::string_view line) { _length = line.copy(_bytes.data(), _bytes.size()); }
    std::string_view Get() const { return {_bytes.data(), _length}; }

private:
    std::array<char, 256> _bytes{};
    size_t _length = 0;
};
static_assert(std::is_trivially_destructible_v<PreparedLine>);

PreparedLine g_unsavedLine;
PreparedLine g_savedLine;
PreparedLine g_lateLine;

/// clock_gettime may be called from a signal handler.
int64_t Nanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

[[noreturn]] void EndNow(const PreparedLine& line, int status)
{
    Log::WriteLastLine(line.Get());
    _exit(status);
}

void OnQuitSignal(int signal)
{
    const int64_t now = Nanoseconds();
    int64_t first = kNever;
    if (g_firstSignal.compare_exchange_strong(first, now))
        return;
    if (now - first < std::chrono::nanoseconds(kSameRequest).count())
        return;
    EndNow(g_isSaved ? g_savedLine : g_unsavedLine, 128 + signal);
}

void OnLate(int /*signal*/)
{
    EndNow(g_lateLine, g_status);
}

void Handle(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    // As std::signal does: what the signal interrupted goes on, so that a first signal changes nothing but the flag.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

void Install()
{
    g_unsavedLine.Set(
        Log::Line(Log::Level::Error, "ended at once by a second signal: the level may not have been saved"));
    g_savedLine.Set(Log::Line(Log::Level::Info, "ended at once by a second signal, after saving"));
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        Handle(signal, OnQuitSignal);
}

bool WasSignalled()
{
    return g_firstSignal != kNever;
}

void EndWithin(std::chrono::milliseconds limit, int status)
{
    g_lateLine.Set(Log::Line(Log::Level::Warning,
                             fmt::format("ending took longer than {} s after everything was saved, and was cut short",
                                         std::chrono::duration<double>(limit).count())));
    g_status = status;
    g_isSaved = true;
    Handle(SIGALRM, OnLate);
    const auto seconds = std::chrono::floor<std::chrono::seconds>(limit);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(limit - seconds);
    itimerval timer{.it_interval = {}, .it_value = {.tv_sec = seconds.count(), .tv_usec = micros.count()}};
    setitimer(ITIMER_REAL, &timer, nullptr);
}

} // namespace engine::QuitGuard
