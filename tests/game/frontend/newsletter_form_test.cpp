#include "core/services/mail_chimp_manager.h"
#include "core/services/web_settings.h"
#include "engine/localization/localization.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "tests/game/frontend/menu_fixture.h"
#include "tests/support/loopback_server.h"

namespace test {
namespace {

using Brackenloft::Core::MailChimpManager;
using Brackenloft::Core::WebSettings;
using Manner = LoopbackServer::Manner;

constexpr const char* kKey = "k3y-of-the-form";

class NewsletterForm : public Menu {
protected:
    NewsletterForm()
    {
        WebSettings::Instance().newsletterEndpoint = server.Address();
        WebSettings::Instance().newsletterList = "list";
        Preferences::Get().SetString("newsletterApiKey", kKey);
        Click({"ToNews"});
    }

    void TearDown() override
    {
        // Whatever the reply, neither the key nor the header that carries it reaches the log, and the reply only in
        // part, on one line.
        const std::string header =
            MailChimpManager::Authenticate("anyusername", kKey).substr(std::string_view("Basic ").size());
        EXPECT_THAT(stage.Log().TakeInfos(),
                    Each(AllOf(Not(HasSubstr(kKey)), Not(HasSubstr(header)), Not(HasSubstr("\n")), SizeIs(Le(500)))));
    }

    static const std::string& Shown() { return Stage::Get<InputField>("Address").GetText(); }

    void Submit()
    {
        Type("Address", "a@b.c");
        ClickOn(stage, "Subscribe");
    }

    std::string Outcome()
    {
        Submit();
        EXPECT_TRUE(StepInRealTimeUntil(stage, [] { return Shown() != "a@b.c"; }));
        return Shown();
    }

    LoopbackServer server;
};

TEST_F(NewsletterForm, ShowsTheOutcomeAsOneLineOfPlainText)
{
    const std::pair<LoopbackServer::Reply, Matcher<std::string>> cases[] = {
        {{}, "Thanks!!"},
        {{400, R"({"status": 400, "detail": "<b>Not\nan address</b>"})"}, "Error: <b>Notan address</b>"},
        {{400, R"({"detail": ")" + std::string(5000, 'x') + "\"}"}, SizeIs(254)},
        {{400, R"({"detail": 7})"}, "Error: HTTP status 400"},
        {{500, "[1]"}, "Error: HTTP status 500"},
        {{200, "<html>"}, "Error: The reply is not valid"},
        {{.manner = Manner::DropsTheConnection}, AllOf(StartsWith("Error: "), SizeIs(Gt(10)))},
        {{.manner = Manner::Hangs}, StartsWith("Error: Timeout")},
    };
    for (const auto& [reply, outcome] : cases) {
        WebSettings::Instance().timeLimitSeconds = reply.manner == Manner::Hangs ? 0.2F : 15;
        server.ReplyWith(reply);
        EXPECT_THAT(Outcome(), outcome);
    }
    EXPECT_EQ(server.Requests().front().body,
              R"({"email_address":"a@b.c","status":"pending","tags":["Vesk2_Full_Game"]})");
}

TEST_F(NewsletterForm, SendsNothingWhenItIsNotSetUpOrTheInternetIsOutOfReach)
{
    WebSettings::Instance().newsletterList.clear();
    EXPECT_EQ(Outcome(), "Error: The newsletter is not set up");
    WebSettings::Instance().newsletterList = "list";
    WebSettings::Instance().checkAddress = server.Address() + "/check";
    Preferences::Get().SetString("newsletterApiKey", "");
    EXPECT_EQ(Outcome(), "Error: The newsletter is not set up");
    EXPECT_THAT(server.Requests(), IsEmpty());

    Preferences::Get().SetString("newsletterApiKey", kKey);
    WebSettings::Instance().newsletterEndpoint = "http://us1.api.example";
    EXPECT_EQ(Outcome(), "Error: A secret may travel only over https, or plain http to this machine");
    server.ReplyWith({.manner = Manner::DropsTheConnection});
    Submit();
    ASSERT_TRUE(StepInRealTimeUntil(stage, [] { return IsShowing("Popup"); }));
    EXPECT_EQ(Stage::Get<Text>("Popup/Message").GetText(), Translate("Global/PleaseConnectToTheInternet"));
    EXPECT_THAT(server.Requests(), Each(Field(&LoopbackServer::Request::line, "GET /check")));
}

TEST_F(NewsletterForm, AnAnswerThatComesAfterTheMenuHasGoneIsDropped)
{
    WebSettings::Instance().timeLimitSeconds = 0.2F;
    server.ReplyWith({.manner = Manner::Hangs});
    Submit();
    Stage::Load("Elsewhere:");
    const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    EXPECT_TRUE(StepInRealTimeUntil(stage, [later] { return std::chrono::steady_clock::now() > later; }));
    EXPECT_THAT(stage.Log().TakeErrors(), IsEmpty());
}

} // namespace
} // namespace test
