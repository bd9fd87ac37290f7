#include "engine/base/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace engine::Log {
namespace {

std::mutex g_mutex;
Sink g_sink;
bool g_isHeld = false;
std::vector<std::string> g_heldLines;
/// Taken before anything can mute stderr, for the last line of a program that ends in a hurry.
const int g_firstStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);

std::string_view Prefix(Level level)
{
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

} // namespace

std::string Line(Level level, std::string_view message)
{
    return fmt::format("{}{}\n", Prefix(level), message);
}

void Write(Level level, std::string_view message)
{
    const std::scoped_lock lock(g_mutex);
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    std::string line = Line(level, message);
    if (g_isHeld)
        g_heldLines.push_back(std::move(line));
    else
        std::fputs(line.c_str(), stderr);
}

void WriteLastLine(std::string_view line) noexcept
{
    // A reader that has stopped, or a terminal on hold, must not keep the program from ending.
    const int flags = fcntl(g_firstStderr, F_GETFL);
    if (flags != -1)
        fcntl(g_firstStderr, F_SETFL, flags | O_NONBLOCK);
    while (!line.empty()) {
        const ssize_t written = write(g_firstStderr, line.data(), line.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        line.remove_prefix(static_cast<size_t>(written));
    }
}

void Redirect(Sink sink)
{
    const std::scoped_lock lock(g_mutex);
    g_sink = std::move(sink);
}

void HoldBack(bool held)
{
    const std::scoped_lock lock(g_mutex);
    g_isHeld = held;
    if (held)
        return;
    for (const std::string& line : g_heldLines)
        std::fputs(line.c_str(), stderr);
    g_heldLines.clear();
}

} // namespace engine::Log
