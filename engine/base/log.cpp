#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {

std::mutex g_mutex;
Sink g_sink;

std::string_view Prefix(Level level)
{
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

} // namespace

void Write(Level level, std::string_view message)
{
    const std::scoped_lock lock(g_mutex);
    if (g_sink)
        g_sink(level, message);
    else
        std::fputs(fmt::format("{}{}\n", Prefix(level), message).c_str(), stderr);
}

void Redirect(Sink sink)
{
    const std::scoped_lock lock(g_mutex);
    g_sink = std::move(sink);
}

} // namespace engine::Log
