#include "tests/support/loopback_server.h"

#include "tests/support/stage.h"

#include <httplib.h>

#include <latch>

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kThreads = 4;

} // namespace

struct LoopbackServer::Running {
    Reply Note(const httplib::Request& request)
    {
        const std::scoped_lock lock(mutex);
        requests.push_back(
            {request.method + " " + request.path, {request.headers.begin(), request.headers.end()}, request.body});
        return reply;
    }

    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        const Reply answer = Note(request);
        response.status = answer.status;
        if (answer.manner == Manner::Hangs)
            closing.wait();
        if (answer.manner == Manner::DropsTheConnection)
            response.set_content_provider(answer.text.size(), "application/json",
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
        else
            response.set_content(answer.text, "application/json");
    }

    httplib::Server server;
    int port = 0;
    std::latch closing{1};
    std::mutex mutex;
    Reply reply;
    std::vector<Request> requests;
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : _running(std::make_unique<Running>())
{
    setenv("no_proxy", kHost, 1);
    httplib::Server& server = _running->server;
    const auto answer = std::bind_front(&Running::Answer, _running.get());
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    _running->port = server.bind_to_any_port(kHost);
    if (_running->port < 0)
        throw std::runtime_error("cannot listen on the loopback address");
    _running->listener = std::jthread([&server] { server.listen_after_bind(); });
    // Stopping has no effect on a server that is not running yet.
    while (!server.is_running())
        std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer()
{
    _running->closing.count_down();
    _running->server.stop();
}

std::string LoopbackServer::Address() const
{
    return fmt::format("http://{}:{}", kHost, _running->port);
}

void LoopbackServer::ReplyWith(Reply reply)
{
    const std::scoped_lock lock(_running->mutex);
    _running->reply = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::scoped_lock lock(_running->mutex);
    return _running->requests;
}

bool StepInRealTimeUntil(Stage& stage, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        stage.Step();
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

} // namespace test
