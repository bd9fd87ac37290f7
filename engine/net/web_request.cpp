#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr size_t kLongestReply = size_t{256} * 1024;
constexpr long kMostRedirections = 5;
constexpr int kPollMilliseconds = 1000;

/// The life of one request in libcurl.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : _request(request)
    {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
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
            return {.error = outcome == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(outcome)};
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        const bool isSuccess = status / 100 == 2;
        return {static_cast<int>(status), std::move(_text), isSuccess ? "" : fmt::format("HTTP status {}", status)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        if (const CURLcode outcome = curl_easy_setopt(_easy.get(), option, value); outcome != CURLE_OK)
            throw std::runtime_error(curl_easy_strerror(outcome));
    }

    void SetMethod()
    {
        if (_request.method == "GET") {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, kMostRedirections);
            return;
        }
        Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
        Set(CURLOPT_POSTFIELDS, _request.body.c_str());
    }

    void SetHeaders()
    {
        for (const auto& [name, value] : _request.headers)
            _headers.reset(curl_slist_append(_headers.release(), fmt::format("{}: {}", name, value).c_str()));
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    /// Through the multi interface, because its wait can be interrupted.
    CURLcode Perform(const std::stop_token& stop)
    {
        const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        curl_multi_add_handle(multi.get(), _easy.get());
        int left = 0;
        while (curl_multi_perform(multi.get(), &left) == CURLM_OK && left > 0 && !stop.stop_requested())
            curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        const CURLMsg* ending = curl_multi_info_read(multi.get(), &left);
        const CURLcode outcome = ending != nullptr ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), _easy.get());
        return outcome;
    }

    /// Taking fewer bytes than were offered ends the transfer.
    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* transfer)
    {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self._request.keepsText)
            self._text.append(bytes, count);
        return self._text.size() <= kLongestReply ? count : 0;
    }

    const HttpRequest& _request;
    std::string _text;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
};

HttpResponse Send(const HttpRequest& request, const std::stop_token& stop)
{
    static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    try {
        return startUp == CURLE_OK ? Transfer(request).Run(stop) : HttpResponse{.error = curl_easy_strerror(startUp)};
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

} // namespace

WebRequest::WebRequest(HttpRequest request)
{
    std::promise<HttpResponse> promise;
    _response = promise.get_future();
    _thread = std::jthread([request = std::move(request), promise = std::move(promise)](
                               const std::stop_token& stop) mutable { promise.set_value(Send(request, stop)); });
}

bool WebRequest::IsDone() const
{
    return _response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace engine
