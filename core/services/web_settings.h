#pragma once

#include "core/foundation/singleton_asset.h"
#include "engine/net/web_request.h"

#include <map>

namespace Brackenloft::Core {

/// The addresses of everything outside that the game talks to or links to. Any of them may be empty.
class WebSettings : public Singleton::SingletonAsset<WebSettings> {
public:
    static void Describe(engine::Type<WebSettings>& type);

    /// From the environment, or else from the user's preferences: never from content, and never for the log.
    static std::string NewsletterApiKey();

    /// A plain GET with the authored time limit.
    engine::HttpRequest RequestFor(std::string url) const;
    /// Empty for a product that has none.
    std::string StorePage(const std::string& product) const;

    /// The scheme and host of the mailing-list service.
    std::string newsletterEndpoint;
    std::string newsletterList;
    /// A page that answers whenever the internet can be reached.
    std::string checkAddress;
    std::map<std::string, std::string> storePages;
    float timeLimitSeconds = 15;
};

} // namespace Brackenloft::Core
