#include "core/services/web_settings.h"

#include "engine/storage/preferences.h"

#include <cstdlib>

using namespace engine;

namespace Brackenloft::Core {
namespace {

constexpr const char* kKeyVariable = "VESK2_NEWSLETTER_API_KEY";
constexpr const char* kKeyPreference = "newsletterApiKey";
/// A limit of nothing would mean none at all.
constexpr float kShortestTimeLimit = 0.1F;
constexpr float kLongestTimeLimit = 600;

} // namespace

void WebSettings::Describe(Type<WebSettings>& type)
{
    type.Field("newsletterEndpoint", &WebSettings::newsletterEndpoint)
        .Field("newsletterList", &WebSettings::newsletterList)
        .Field("checkAddress", &WebSettings::checkAddress)
        .Field("storePages", &WebSettings::storePages)
        .Field("timeLimitSeconds", &WebSettings::timeLimitSeconds);
}

std::string WebSettings::NewsletterApiKey()
{
    const char* fromEnvironment = std::getenv(kKeyVariable);
    if (fromEnvironment != nullptr && *fromEnvironment != '\0')
        return fromEnvironment;
    return Preferences::Get().GetString(kKeyPreference);
}

HttpRequest WebSettings::RequestFor(std::string url) const
{
    const std::chrono::duration<float> limit(Clamp(timeLimitSeconds, kShortestTimeLimit, kLongestTimeLimit));
    return {.url = std::move(url), .timeLimit = std::chrono::round<std::chrono::milliseconds>(limit)};
}

std::string WebSettings::StorePage(const std::string& product) const
{
    const auto page = storePages.find(product);
    return page != storePages.end() ? page->second : std::string();
}

} // namespace Brackenloft::Core
