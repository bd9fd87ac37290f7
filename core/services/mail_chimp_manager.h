#pragma once

#include "core/foundation/scene_singleton.h"
#include "engine/net/web_request.h"

namespace Brackenloft::Core {

/// Signs an e-mail address up to the mailing list that the web settings name.
class MailChimpManager : public SceneSingleton<MailChimpManager> {
public:
    /// The error of a request that was never sent.
    static constexpr const char* kNotSetUp = "The newsletter is not set up";

    // These may be empty. They can outlive the scene that asked, so they hold objects by `Ref`.
    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(const engine::HttpResponse&)>;

    /// For an empty address neither callback is called. Without an endpoint, a list and a key nothing is sent, and
    /// the failure says so. With `doubleOptIn` the service first asks the subscriber to confirm.
    void SubscribeUserToMailchimpWithCallback(const std::string& email, SuccessCallback callbackOnSuccess,
                                              FailureCallback callbackOnFail, const std::string& tag, bool doubleOptIn);

    /// The value of an HTTP Basic authorization header.
    static std::string Authenticate(const std::string& username, const std::string& password);
};

} // namespace Brackenloft::Core
