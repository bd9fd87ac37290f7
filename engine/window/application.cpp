/*
 * Gives the game its version, platform check, web links and ways to quit. Links pass an address
 * check before the host's own opener or SDL gets them, and the quitting calls rest on QuitGuard.
 */
#include "engine/window/application.h"

#include "engine/base/log.h"
#include "engine/window/quit_guard.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>

namespace engine {
namespace {

bool IsWebAddress(std::string_view url)
{
    // Taking letters as unsigned keeps bytes above 127 from looking negative and being counted as
    // control characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == '\x7f'; };
    const auto hasScheme = [url](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    return (hasScheme("http://") || hasScheme("https://")) && std::none_of(url.begin(), url.end(), isBlankOrControl);
}

} // namespace

std::string Application::Version()
{
    return VESK2_VERSION;
}

bool Application::IsMobilePlatform()
{
    return RunningPlatform() == Platform::Android || RunningPlatform() == Platform::IOS;
}

void Application::OpenUrl(const std::string& url)
{
    if (!IsWebAddress(url))
        Log::Warning("'{}' is not an http or https address and is not opened", url);
    else if (const auto& open = Get()._host.openUrl)
        open(url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

bool Application::IsQuitting()
{
    // Either the application's own flag or a caught signal is enough.
    return Get()._isQuitting || QuitGuard::WasSignalled();
}

void Application::QuitOnSignals()
{
    QuitGuard::Install();
    // A log that nobody reads any more is no reason to lose the level: the write fails, and play goes on.
    std::signal(SIGPIPE, SIG_IGN);
}

void Application::EndWithin(std::chrono::milliseconds limit, int status)
{
    QuitGuard::EndWithin(limit, status);
}

} // namespace engine
