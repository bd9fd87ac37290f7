#pragma once

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    /// Only http and https. Certificates are checked, and only a GET follows redirections.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Off for a caller that wants only the status, whose reply may then be of any length.
    bool keepsText = true;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(15);
    /// Then the request goes only over https, or plain http that stays on this machine; to any other address it fails
    /// before anything is sent.
    bool carriesSecrets = false;
};

struct HttpResponse {
    /// 0 when no whole reply came.
    int status = 0;
    /// Whatever the server sent, up to a limit: not to be trusted.
    std::string text;
    /// One line for people to read; empty after a success.
    std::string error;

    bool HasFailed() const { return !error.empty(); }
    bool IsNetworkError() const { return HasFailed() && status == 0; }
    bool IsHttpError() const { return HasFailed() && status != 0; }
};

/// One request under way on a thread of its own. Destroying it breaks the request off.
class WebRequest {
public:
    explicit WebRequest(HttpRequest request);

    bool IsDone() const;
    /// Waits, unless it is done.
    const HttpResponse& Response() const { return _response.get(); }

private:
    std::shared_future<HttpResponse> _response;
    /// Not one of the jobs: a scene load waits for those.
    std::jthread _thread;
};

} // namespace engine
