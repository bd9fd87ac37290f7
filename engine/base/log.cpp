#include "engine/base/log.h"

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

std::string_view Prefix(Level level)
{
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

} // namespace

void Write(Level level, std::string_view message)
{
    const std::scoped_lock lock(g_mutex);
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    std::string line = fmt::format("{}{}\n", Prefix(level), message);
    if (g_isHeld)
        g_heldLines.push_back(std::move(line));
    else
        std::fputs(line.c_str(), stderr);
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
