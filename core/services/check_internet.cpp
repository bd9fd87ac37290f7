/*
 * Sends one request to the configured address, waits for it without blocking, and then calls one
 * of two callbacks.
 */
#include "core/services/check_internet.h"

#include "core/services/web_settings.h"

using namespace engine;
using Brackenloft::Core::WebSettings;

// The callbacks are taken by value because the routine outlives the call that starts it.
Routine CheckInternet::CheckInternetConnection(std::function<void()> onSucces, std::function<void()> onFail)
{
    const WebSettings& settings = WebSettings::Instance();
    bool isReachable = true;
    if (!settings.checkAddress.empty()) {
        HttpRequest get = settings.RequestFor(settings.checkAddress);
        // Only success or failure matters here, so the text of the answer need not be kept.
        get.keepsText = false;
        const WebRequest request(std::move(get));
        co_await Until([&request] { return request.IsDone(); });
        isReachable = !request.Response().HasFailed();
    }
    // Calling an empty std::function would throw, hence the test.
    if (const std::function<void()>& callback = isReachable ? onSucces : onFail)
        callback();
}
