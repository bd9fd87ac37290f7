#pragma once

#include "engine/net/web_request.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

#include <optional>

/// What the mailing-list service answers when it refuses.
struct MailchimpResponse {
    /// None unless the text is a JSON object whose members have these types.
    static std::optional<MailchimpResponse> Read(const std::string& text);

    std::string type;
    std::string title;
    int status = 0;
    std::string detail;
    std::string instance;
};

/// Signs the address in its field up to the newsletter. A success shows in the field; a failure beside it, so that the
/// address stays to be mended and sent again.
class SubscribeForm : public engine::Component {
public:
    static void Describe(engine::Type<SubscribeForm>& type);

    /// Checks first that the internet can be reached, unless the newsletter is not set up.
    void SubscribeToNewsLetter();
    void Subscribe();

    engine::Ref<engine::InputField> InputFieldComp;

private:
    void OnSubscribed();
    void OnFailed(const engine::HttpResponse& response);

    /// Why the last attempt failed; empty after a success.
    engine::Ref<engine::Text> _outcome;
    bool _doubleOptIn = false;
    engine::Event<> _onSubscribedSuccessfull;
};
