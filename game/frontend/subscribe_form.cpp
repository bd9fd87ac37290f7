#include "game/frontend/subscribe_form.h"

#include "core/services/check_internet.h"
#include "core/services/mail_chimp_manager.h"
#include "engine/localization/localization.h"
#include "engine/storage/json.h"
#include "engine/text/letters.h"
#include "game/flow/game_manager.h"
#include "game/frontend/global_game_settings.h"
#include "game/frontend/masked_address.h"

#include <limits>

using namespace engine;
using Brackenloft::Core::MailChimpManager;

namespace {

constexpr int kMostLoggedBytes = 500;
/// What two lines beside the field can hold at their smallest letters.
constexpr int kMostShownBytes = 160;

void AskToConnect()
{
    Vesk2::GameManager::instance()->ShowPopupDoNothing(Translate("Global/PleaseConnectToTheInternet"),
                                                       Translate("Popup/Ok"));
}

std::string ReasonFor(const HttpResponse& failure)
{
    if (failure.error == MailChimpManager::kNotSetUp)
        return Translate("News/NotSetUp");
    const std::optional<MailchimpResponse> refusal = MailchimpResponse::Read(failure.text);
    return refusal && !refusal->detail.empty() ? refusal->detail : failure.error;
}

/// Services name addresses in their replies, the player's or others'. Control characters go first, since leaving
/// them out could join an address, and the cut comes last, since it could part one from its at sign.
std::string LoggedPartOf(const std::string& reply)
{
    return OneLineOf(MaskedAddresses(OneLineOf(reply, std::numeric_limits<int>::max())), kMostLoggedBytes);
}

} // namespace

std::optional<MailchimpResponse> MailchimpResponse::Read(const std::string& text)
{
    try {
        const Json record(Json::Parse(text).As<Json::Members>());
        return MailchimpResponse{.type = record.Get<std::string>("type", ""),
                                 .title = record.Get<std::string>("title", ""),
                                 .status = record.Get("status", 0),
                                 .detail = record.Get<std::string>("detail", ""),
                                 .instance = record.Get<std::string>("instance", "")};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void SubscribeForm::Describe(Type<SubscribeForm>& type)
{
    type.Field("InputFieldComp", &SubscribeForm::InputFieldComp)
        .Field("_doubleOptIn", &SubscribeForm::_doubleOptIn)
        .Field("_onSubscribedSuccessfull", &SubscribeForm::_onSubscribedSuccessfull)
        .Field("_outcome", &SubscribeForm::_outcome)
        .Operation("SubscribeToNewsLetter", &SubscribeForm::SubscribeToNewsLetter)
        .Operation("Subscribe", &SubscribeForm::Subscribe);
}

void SubscribeForm::SubscribeToNewsLetter()
{
    // What the last attempt came to would otherwise pass for the answer to this one.
    _outcome->SetText("");
    // Otherwise nothing would be sent, so nothing need be checked either: the field says at once what is wrong.
    if (MailChimpManager::IsSetUp())
        StartRoutine(CheckInternet::CheckInternetConnection([this] { Subscribe(); }, AskToConnect));
    else
        Subscribe();
}

void SubscribeForm::Subscribe()
{
    // The answer may come after the player has left the menu.
    const Ref<SubscribeForm> form = *this;
    const auto onSuccess = [form] {
        if (form)
            form->OnSubscribed();
    };
    const auto onFailure = [form](const HttpResponse& response) {
        if (form)
            form->OnFailed(response);
    };
    const std::string tag = "Vesk2_" + GlobalGameSettings::Instance().GetGameModeString();
    MailChimpManager::instance()->SubscribeUserToMailchimpWithCallback(InputFieldComp->GetText(), onSuccess, onFailure,
                                                                       tag, _doubleOptIn);
}

void SubscribeForm::OnSubscribed()
{
    Log::Info("Succesfully Posted email {} to mailchimp", MaskedAddress(InputFieldComp->GetText()));
    InputFieldComp->SetText(Translate("News/Thanks"));
    _outcome->SetText("");
    _onSubscribedSuccessfull.Raise();
}

void SubscribeForm::OnFailed(const HttpResponse& response)
{
    _outcome->SetText(OneLineOf(Translate("News/Error") + ReasonFor(response), kMostShownBytes));
    Log::Info("{}", LoggedPartOf(response.error));
    // The reply comes from outside and may be long and hold anything: a start on one line shows who answered.
    if (!response.text.empty())
        Log::Info("{}", LoggedPartOf(response.text));
}
