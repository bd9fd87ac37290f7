/*
 * Runs a real HTTP or HTTPS server on the loopback address for tests of network code. A listener
 * thread accepts connections and pool threads call Answer, which records the request and copies
 * the current reply. The test sets replies and reads the records under the same mutex. The
 * constructor returns only once the server runs, and the destructor frees hanging requests before
 * it stops the server.
 */
#include "tests/support/loopback_server.h"

#include "tests/support/stage.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <latch>

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kHost = "127.0.0.1";
// A hanging request holds one of these threads until the server closes, so four of them leave none
// for a fifth.
constexpr size_t kThreads = 4;
constexpr long kCertificateSeconds = 3600;

std::unique_ptr<httplib::Server> EncryptedServer()
{
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> owned(X509_new(), X509_free);
    X509* const certificate = owned.get();
    // X.509 counts its versions from 0, so 2 means version 3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateSeconds);
    X509_NAME* const name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key.get());
    // Signing comes last, as the signature covers the fields set above.
    if (key == nullptr || X509_sign(certificate, key.get(), EVP_sha256()) == 0)
        throw std::runtime_error("cannot make a certificate");
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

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
        // The lock ends with Note, so a hanging answer keeps nobody waiting for the mutex.
        const Reply answer = Note(request);
        response.status = answer.status;
        if (answer.manner == Manner::Hangs)
            closing.wait();
        // The response promises the text's length, 2 bytes for "{}", but the provider gives up
        // before it sends any, so the client is left without the body.
        if (answer.manner == Manner::DropsTheConnection)
            response.set_content_provider(answer.text.size(), "application/json",
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
        else
            response.set_content(answer.text, "application/json");
    }

    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    int port = 0;
    std::latch closing{1};
    std::mutex mutex;
    Reply reply;
    std::vector<Request> requests;
    // Declared last to be destroyed first: it joins its thread while the members that the handlers
    // use still exist.
    std::jthread listener;
};

LoopbackServer::LoopbackServer(Scheme scheme) : _running(std::make_unique<Running>())
{
    // Keeps clients that heed this variable from going through a proxy. It stays set for the rest
    // of the process.
    setenv("no_proxy", kHost, 1);
    const bool isEncrypted = scheme == Scheme::Https;
    _running->server = isEncrypted ? EncryptedServer() : std::make_unique<httplib::Server>();
    _running->scheme = isEncrypted ? "https" : "http";
    httplib::Server& server = *_running->server;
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
    // Has to come before the listener is joined, as hanging handlers wait on this latch and the
    // join would never end.
    _running->closing.count_down();
    _running->server->stop();
}

std::string LoopbackServer::Address() const
{
    return fmt::format("{}://{}:{}", _running->scheme, kHost, _running->port);
}

void LoopbackServer::ReplyWith(Reply reply)
{
    const std::scoped_lock lock(_running->mutex);
    // Holds for requests noted from now on; one that already hangs keeps its own copy.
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
    // Asked once more, since the last step before the deadline may have made it true.
    return condition();
}

} // namespace test
