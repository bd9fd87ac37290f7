#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

/// The log. Lines go to stderr unless redirected. Any thread may write.
namespace engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Bytes that are not UTF-8, and control characters other than line feeds and tabs, are written escaped, as `\x8c`:
/// messages often quote damaged files.
void Write(Level level, std::string_view message);

/// The line that stderr gets for a message, for `WriteLastLine`.
std::string Line(Level level, std::string_view message);

/// For a signal handler of a program that is about to end: writes a line made beforehand straight to the stderr that
/// the program started with, whether a library has muted it or the log is redirected, and without waiting for a reader
/// that has stopped.
void WriteLastLine(std::string_view line) noexcept;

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
