#pragma once

#include "engine/base/service.h"

#include <chrono>
#include <functional>
#include <string>

namespace engine {

enum class Platform { Linux, Windows, Mac, Android, IOS, Switch, WebGL };

/// What the program runs on and in. A test may pretend otherwise.
struct Host {
    Platform platform = Platform::Linux;
    bool isEditor = false;
#ifdef NDEBUG
    bool isDevelopmentBuild = false;
#else
    bool isDevelopmentBuild = true;
#endif
    /// Takes the place of the user's browser.
    std::function<void(const std::string&)> openUrl;
};

/// The running program as a whole.
class Application : public Service<Application> {
public:
    explicit Application(Host host) : _host(std::move(host)) {}

    static std::string Version();
    static Platform RunningPlatform() { return Get()._host.platform; }
    static bool IsMobilePlatform();
    static bool IsEditor() { return Get()._host.isEditor; }
    static bool IsDevelopmentBuild() { return Get()._host.isDevelopmentBuild; }

    /// Shows an http or https address in the browser. Anything else is refused with a warning.
    static void OpenUrl(const std::string& url);

    /// Asks for the quit steps to run, and the program to end, after this frame.
    static void Quit() { Get()._isQuitting = true; }
    static bool IsQuitting();
    /// From now on SIGINT, SIGTERM and SIGHUP mean `Quit`, and a closed pipe ends nothing. Another of the three, a
    /// second or more after the first, ends the program at once, since the frame loop may be stuck in a library. May be
    /// called before there is an application.
    static void QuitOnSignals();
    /// For the program, once the quit steps have saved everything: what is left of ending, such as the teardown of the
    /// window, the sound device and their libraries, may take `limit`, and then the program ends with `status` and a
    /// line in the log.
    static void EndWithin(std::chrono::milliseconds limit, int status);

private:
    Host _host;
    bool _isQuitting = false;
};

} // namespace engine
