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

    /// For an empty address neither callback is called. Unless `IsSetUp` nothing is sent, and the failure says so. With
    /// `doubleOptIn` the service first asks the subscriber to confirm.
    void SubscribeUserToMailchimpWithCallback(const std::string& email, SuccessCallback callbackOnSuccess,
                                              FailureCallback callbackOnFail, const std::string& tag, bool doubleOptIn);

    /// Whether a subscription would be sent: the settings name an endpoint and a list, and a key is given. Only an
    /// endpoint that keeps the key private (https, or plain http to this machine) receives it: to any other the request
    /// fails before anything is sent. That is decided off the game thread, since reading the address loads libcurl.
    static bool IsSetUp();

    /// The value of an HTTP Basic authorization header.
    static std::string Authenticate(const std::string& username, const std::string& password);
};

} // namespace Brackenloft::Core
