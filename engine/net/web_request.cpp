/*
 * Carries out one HTTP request on a thread of its own, through libcurl functions looked up at run
 * time. The WebRequest constructor moves the request into the thread, which calls Send. Send
 * checks the address if secrets are carried, runs a Transfer, and turns its outcome or a thrown
 * exception into the HttpResponse that fulfils the promise. Destroying the WebRequest asks for a
 * stop, which wakes the wait in Perform, and then joins the thread.
 */
#include "engine/net/web_request.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr size_t kLongestReply = size_t{256} * 1024;
constexpr long kMostRedirections = 5;
constexpr int kPollMilliseconds = 1000;
constexpr const char* kExposed = "A secret may travel only over https, or plain http to this machine";

/// libcurl, loaded at the first request, on that request's thread, and kept. With the thirty libraries that it brings,
/// linking it would make every start slower by a tenth, though most runs never ask for anything.
class Curl {
    void* _library = dlopen("libcurl.so.4", RTLD_LAZY);

    template <class Function>
    Function* Find(const char* name) const
    {
        // A library that did not open is reported here too, since the members below are
        // initialised through Find.
        void* function = _library != nullptr ? dlsym(_library, name) : nullptr;
        if (function == nullptr)
            throw std::runtime_error("libcurl is missing or too old");
        return reinterpret_cast<Function*>(function);
    }

public:
    // The member initialisers have run by now, so the library is open and its functions are found;
    // a missing one throws before libcurl is called at all.
    Curl()
    {
        if (const CURLcode outcome = globalInit(CURL_GLOBAL_DEFAULT); outcome != CURLE_OK)
            throw std::runtime_error(easyStrerror(outcome));
    }

// Takes the pointer's type from the curl header and the symbol's name from the same token, so the
// two cannot disagree. The library handle must stay declared above these members, because Find
// reads it while they are initialised.
#define CURL_FUNCTION(member, name) decltype(name)* const member = Find<decltype(name)>(#name)
    CURL_FUNCTION(globalInit, curl_global_init);
    CURL_FUNCTION(easyInit, curl_easy_init);
    CURL_FUNCTION(easyCleanup, curl_easy_cleanup);
    CURL_FUNCTION(easySetopt, curl_easy_setopt);
    CURL_FUNCTION(easyGetinfo, curl_easy_getinfo);
    CURL_FUNCTION(easyStrerror, curl_easy_strerror);
    CURL_FUNCTION(slistAppend, curl_slist_append);
    CURL_FUNCTION(slistFreeAll, curl_slist_free_all);
    CURL_FUNCTION(multiInit, curl_multi_init);
    CURL_FUNCTION(multiCleanup, curl_multi_cleanup);
    CURL_FUNCTION(multiAddHandle, curl_multi_add_handle);
    CURL_FUNCTION(multiRemoveHandle, curl_multi_remove_handle);
    CURL_FUNCTION(multiPerform, curl_multi_perform);
    CURL_FUNCTION(multiPoll, curl_multi_poll);
    CURL_FUNCTION(multiWakeup, curl_multi_wakeup);
    CURL_FUNCTION(multiInfoRead, curl_multi_info_read);
    CURL_FUNCTION(urlInit, curl_url);
    CURL_FUNCTION(urlCleanup, curl_url_cleanup);
    CURL_FUNCTION(urlSet, curl_url_set);
    CURL_FUNCTION(urlGet, curl_url_get);
    CURL_FUNCTION(free, curl_free);
#undef CURL_FUNCTION
};

/// The life of one request in libcurl.
class Transfer {
public:
    Transfer(const Curl& curl, const HttpRequest& request) : _curl(curl), _request(request)
    {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
        // Keeps libcurl from using signals for its timeouts, which would be unfit for a process
        // with many threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Breaking off must not wait for a name server.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetMethod();
        SetHeaders();
    }

    HttpResponse Run(const std::stop_token& stop)
    {
        const CURLcode outcome = Perform(stop);
        if (outcome != CURLE_OK)
            return {.error = outcome == CURLE_WRITE_ERROR ? "The reply is too long" : _curl.easyStrerror(outcome)};
        long status = 0;
        _curl.easyGetinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Redirections that are not followed end here as well: 204 / 100 is 2 and succeeds, while
        // 302 / 100 is 3 and becomes an error that keeps its status and text.
        const bool isSuccess = status / 100 == 2;
        return {static_cast<int>(status), std::move(_text), isSuccess ? "" : fmt::format("HTTP status {}", status)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        if (const CURLcode outcome = _curl.easySetopt(_easy.get(), option, value); outcome != CURLE_OK)
            throw std::runtime_error(_curl.easyStrerror(outcome));
    }

    void SetMethod()
    {
        if (_request.method == "GET") {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, kMostRedirections);
            return;
        }
        // This changes only the verb; it is the POSTFIELDS option that makes libcurl send a body.
        // Following redirections stays off, as is libcurl's default.
        Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        // With the size given, a body may contain zero bytes.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
        // libcurl keeps this pointer and makes no copy, so the request must outlive the transfer.
        Set(CURLOPT_POSTFIELDS, _request.body.c_str());
    }

    void SetHeaders()
    {
        // Appending to a list returns the same head, and resetting the owner to a pointer that it
        // still held would free the list. Hence the release first.
        for (const auto& [name, value] : _request.headers)
            _headers.reset(_curl.slistAppend(_headers.release(), fmt::format("{}: {}", name, value).c_str()));
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    /// Through the multi interface, because its wait can be interrupted.
    CURLcode Perform(const std::stop_token& stop)
    {
        const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(_curl.multiInit(), _curl.multiCleanup);
        // The stop comes from another thread, and curl_multi_wakeup may be called from there.
        // Declared after the multi handle, this callback is gone before that handle is cleaned up.
        const std::stop_callback wake(stop, [&] { _curl.multiWakeup(multi.get()); });
        _curl.multiAddHandle(multi.get(), _easy.get());
        int left = 0;
        // Each round moves the transfer on, then sleeps until there is traffic, a wakeup or the
        // end of the poll time.
        while (_curl.multiPerform(multi.get(), &left) == CURLM_OK && left > 0 && !stop.stop_requested())
            _curl.multiPoll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        const CURLMsg* ending = _curl.multiInfoRead(multi.get(), &left);
        // No message means that the loop was left before the transfer ended, as after a stop.
        const CURLcode outcome = ending != nullptr ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
        // The easy handle must leave the multi handle before either is cleaned up.
        _curl.multiRemoveHandle(multi.get(), _easy.get());
        return outcome;
    }

    /// Taking fewer bytes than were offered ends the transfer.
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* transfer)
    {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self._request.keepsText)
            self._text.append(bytes, count);
        // The limit is 262144 bytes: a text of just that length passes, and one byte more returns
        // 0, which libcurl reports as the write error that Run words as too long. Without
        // keepsText the text stays empty and the limit is never met.
        return self._text.size() <= kLongestReply ? count : 0;
    }

    // The order of these members matters. The last two are initialised through the first, and the
    // easy handle, being last, is destroyed before the header list that it points to.
    const Curl& _curl;
    const HttpRequest& _request;
    std::string _text;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, _curl.slistFreeAll};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{_curl.easyInit(), _curl.easyCleanup};
};

const Curl& TheCurl()
{
    // Requests that start together share one construction. If it throws, the next request tries
    // again.
    static const Curl curl;
    return curl;
}

/// One part of an address, read as libcurl reads it for the request itself. Empty if the address does not parse.
std::string PartOf(const Curl& curl, const std::string& url, CURLUPart part)
{
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl.urlInit(), curl.urlCleanup);
    char* text = nullptr;
    // With no flags, an address without a scheme fails to parse instead of having one guessed.
    if (curl.urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl.urlGet(parsed.get(), part, &text, 0) != CURLUE_OK)
        return {};
    std::string value = text;
    // The text was allocated by libcurl and must go back through its own free, after the copy
    // above.
    curl.free(text);
    return value;
}

bool IsLoopback(const std::string& host)
{
    in_addr ipv4{};
    // The whole block counts, not one address: 0x7F050607 shifted right by 24 bits leaves 127.
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1)
        return ntohl(ipv4.s_addr) >> 24U == IN_LOOPBACKNET;
    in6_addr ipv6{};
    // An IPv6 host comes in brackets, which inet_pton does not take.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']' &&
        inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &ipv6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&ipv6);
    // Names are not looked up, so any other name for this machine counts as foreign.
    return host == "localhost";
}

/// Whether a request to this address keeps what it carries from others. False for an address that does not parse.
bool CanCarrySecrets(const Curl& curl, const std::string& url)
{
    const std::string scheme = PartOf(curl, url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(PartOf(curl, url, CURLUPART_HOST)));
}

HttpResponse Send(const HttpRequest& request, const std::stop_token& stop)
{
    // An exception that left the thread's function would end the process, so a failure to load
    // libcurl or to set an option becomes a response with status 0.
    try {
        const Curl& curl = TheCurl();
        if (request.carriesSecrets && !CanCarrySecrets(curl, request.url))
            return {.error = kExposed};
        return Transfer(curl, request).Run(stop);
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

} // namespace

WebRequest::WebRequest(HttpRequest request)
{
    std::promise<HttpResponse> promise;
    // The future must be taken before the promise moves into the thread. As a shared future, it
    // lets Response be called repeatedly.
    _response = promise.get_future();
    _thread = std::jthread([request = std::move(request), promise = std::move(promise)](
                               const std::stop_token& stop) mutable { promise.set_value(Send(request, stop)); });
}

bool WebRequest::IsDone() const
{
    return _response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace engine
