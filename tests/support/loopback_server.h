#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

class Stage;

/// A real HTTP server on a free port of this machine, which gives every request the reply that it was told to.
class LoopbackServer {
public:
    /// An https server shows a certificate that it signed itself, which no client trusts.
    enum class Scheme { Http, Https };
    enum class Manner { Replies, Hangs, DropsTheConnection };

    struct Reply {
        int status = 200;
        std::string text = "{}";
        Manner manner = Manner::Replies;
    };

    struct Request {
        /// The method and the path.
        std::string line;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// Scheme, host and port.
    std::string Address() const;
    void ReplyWith(Reply reply);
    std::vector<Request> Requests() const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

/// For what takes real time rather than game time. False if the condition still does not hold after half a minute.
[[nodiscard]] bool StepInRealTimeUntil(Stage& stage, const std::function<bool()>& condition);

} // namespace test
