#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The log. Lines go to stderr unless redirected. Any thread may write.
namespace engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

/// Sends every later line to `sink`; an empty sink restores stderr.
void Redirect(Sink sink);

/// While held, lines for stderr wait, and they are written when it is let go: for the moments when a library has stderr
/// muted.
void HoldBack(bool held);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::Log
