#include "core/services/mail_chimp_manager.h"

#include "core/services/web_settings.h"
#include "engine/storage/json.h"
#include "engine/text/letters.h"

using namespace engine;

namespace Brackenloft::Core {
namespace {

/// The service looks only at the password.
constexpr const char* kUserName = "anyusername";

std::string ToLatin1(std::string_view utf8)
{
    std::string bytes;
    for (const char32_t letter : Letters(utf8).codePoints)
        bytes += letter <= 0xFF ? static_cast<char>(letter) : '?';
    return bytes;
}

std::string ToBase64(std::string_view bytes)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        uint32_t bits = 0;
        for (size_t i = 0; i < 3; ++i)
            bits = bits << 8U | (i < group.size() ? static_cast<uint8_t>(group[i]) : 0U);
        for (size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? kDigits[(bits >> (18 - 6 * i)) % kDigits.size()] : '=';
    }
    return text;
}

/// None when the newsletter is not set up.
std::optional<HttpRequest> SubscriptionRequest(const Json& member)
{
    const WebSettings& settings = WebSettings::Instance();
    if (!MailChimpManager::IsSetUp())
        return std::nullopt;
    HttpRequest post =
        settings.RequestFor(settings.newsletterEndpoint + "/3.0/lists/" + settings.newsletterList + "/members");
    post.method = "POST";
    post.carriesSecrets = true;
    post.body = member.ToText();
    post.headers = {{"Authorization", MailChimpManager::Authenticate(kUserName, WebSettings::NewsletterApiKey())},
                    {"Content-Type", "application/json"},
                    {"Accept", "application/json"}};
    return post;
}

/// A success whose text is not JSON came from something other than the service, such as a hotel's log-in page.
HttpResponse RefuseStrangers(HttpResponse response)
{
    try {
        if (!response.HasFailed() && !response.text.empty())
            Json::Parse(response.text);
    } catch (const JsonError&) {
        response.error = "The reply is not valid";
    }
    return response;
}

Routine Subscribe(Json member, MailChimpManager::SuccessCallback onSuccess, MailChimpManager::FailureCallback onFail)
{
    HttpResponse response{.error = MailChimpManager::kNotSetUp};
    if (std::optional<HttpRequest> post = SubscriptionRequest(member)) {
        const WebRequest request(std::move(*post));
        co_await Until([&request] { return request.IsDone(); });
        response = RefuseStrangers(request.Response());
    }
    if (response.HasFailed() && onFail)
        onFail(response);
    if (!response.HasFailed() && onSuccess)
        onSuccess();
}

} // namespace

void MailChimpManager::SubscribeUserToMailchimpWithCallback(const std::string& email, SuccessCallback callbackOnSuccess,
                                                            FailureCallback callbackOnFail, const std::string& tag,
                                                            bool doubleOptIn)
{
    if (email.empty())
        return;
    Json member;
    member.Set("email_address", email).Set("status", doubleOptIn ? "pending" : "subscribed");
    member.Set("tags", std::vector{tag});
    StartRoutine(Subscribe(std::move(member), std::move(callbackOnSuccess), std::move(callbackOnFail)));
}

bool MailChimpManager::IsSetUp()
{
    const WebSettings& settings = WebSettings::Instance();
    return !settings.newsletterEndpoint.empty() && !settings.newsletterList.empty() &&
           !WebSettings::NewsletterApiKey().empty();
}

std::string MailChimpManager::Authenticate(const std::string& username, const std::string& password)
{
    return "Basic " + ToBase64(ToLatin1(username + ":" + password));
}

} // namespace Brackenloft::Core
