#include "engine/base/log.h"

#include "engine/base/utf8.h"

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

bool IsControl(char32_t value)
{
    constexpr char32_t kDelete = 0x7F;
    constexpr char32_t kLastControl = 0x9F;
    return (value < ' ' && value != '\n' && value != '\t') || (value >= kDelete && value <= kLastControl);
}

/// What came from outside, such as a damaged file, may hold bytes that are not UTF-8, or that a terminal would obey.
std::string Escaped(std::string_view message)
{
    std::string text;
    text.reserve(message.size());
    while (!message.empty()) {
        const auto [value, length] = DecodeFirstCodePoint(message);
        const std::string_view bytes = message.substr(0, length);
        if (value && !IsControl(*value))
            text += bytes;
        else
            for (const char byte : bytes)
                text += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        message.remove_prefix(length);
    }
    return text;
}

/// As much of the line as can be written without waiting.
void WriteAll(int file, std::string_view line)
{
    while (!line.empty()) {
        const ssize_t written = write(file, line.data(), line.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        line.remove_prefix(static_cast<size_t>(written));
    }
}

} // namespace

std::string Line(Level level, std::string_view message)
{
    return fmt::format("{}{}\n", Prefix(level), message);
}

void Write(Level level, std::string_view message)
{
    const std::string text = Escaped(message);
    const std::scoped_lock lock(g_mutex);
    if (g_sink) {
        g_sink(level, text);
        return;
    }
    std::string line = Line(level, text);
    if (g_isHeld)
        g_heldLines.push_back(std::move(line));
    else
        std::fputs(line.c_str(), stderr);
}

void WriteLastLine(std::string_view line) noexcept
{
    // A reader that has stopped, or a terminal on hold, must not keep the program from ending. The flag belongs to what
    // the shell shares with the program, such as a terminal that is its input too, so it is put back afterwards.
    const int flags = fcntl(g_firstStderr, F_GETFL);
    if (flags != -1)
        fcntl(g_firstStderr, F_SETFL, flags | O_NONBLOCK);
    WriteAll(g_firstStderr, line);
    if (flags != -1)
        fcntl(g_firstStderr, F_SETFL, flags);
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
