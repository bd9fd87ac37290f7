/*
 * Submits the newsletter form of a running menu and checks, against a loopback web server, what
 * the player reads, what is logged and what is sent. The fixture points the web settings at the
 * server and stores a key before it clicks through to the form. A test then scripts a reply with
 * ReplyWith and calls Outcome, which submits the address and steps the stage until a result shows.
 * TearDown puts the log lines that are still left through the same privacy check.
 */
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

    void TearDown() override { ExpectSafe(stage.Log().TakeInfos()); }

    /// Whatever the reply, neither the key, nor the header that carries it, nor the player's address reaches the log,
    /// and the reply only in part, on one line.
    static void ExpectSafe(const std::vector<std::string>& lines)
    {
        // The scheme word is stripped so that the encoded credentials are also found in a line
        // that leaves out "Basic ".
        const std::string header =
            MailChimpManager::Authenticate("anyusername", kKey).substr(std::string_view("Basic ").size());
        EXPECT_THAT(lines, Each(AllOf(Not(HasSubstr(kKey)), Not(HasSubstr(header)), Not(HasSubstr(kAddress)),
                                      Not(HasSubstr("\n")), SizeIs(AllOf(Gt(0), Le(500))))));
    }

    static constexpr const char* kAddress = "ann@b.c";

    static const std::string& Typed() { return Stage::Get<InputField>("Address").GetText(); }
    static const std::string& Said() { return Stage::Get<Text>("Outcome").GetText(); }

    void Submit()
    {
        Type("Address", kAddress);
        ClickOn(stage, "Subscribe");
    }

    /// A success in the field, or a failure beside it.
    std::string Outcome()
    {
        // The wait below ends at once if an earlier error still shows, so calling this in a loop
        // relies on the form having cleared that text by the time Submit returns.
        Submit();
        EXPECT_TRUE(StepInRealTimeUntil(stage, [] { return Typed() != kAddress || !Said().empty(); }));
        if (Typed() != kAddress)
            return Typed();
        EXPECT_FALSE(Stage::Get<Text>("Outcome").Overflows()) << Said();
        return Said();
    }

    LoopbackServer server;
};

std::string Repeated(std::string_view text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

TEST_F(NewsletterForm, ShowsTheOutcomeAsOneLineOfPlainText)
{
    // The escaped line break in the second reply is dropped without a space, hence "Notan". The
    // third detail has 14 × 400 = 5600 characters, and its limit of 160 includes the prefix. A
    // detail that is no string, or a body that is no object, falls back to the status code. For a
    // dropped connection the wording is left open: more than 10 characters means some text beyond
    // the 7 of "Error: ".
    const std::pair<LoopbackServer::Reply, Matcher<std::string>> cases[] = {
        {{}, "Thanks!!"},
        {{400, R"({"status": 400, "detail": "<b>Not\nan address</b>"})"}, "Error: <b>Notan address</b>"},
        {{400, R"({"detail": ")" + Repeated("much too long ", 400) + "\"}"}, SizeIs(160)},
        {{400, R"({"detail": 7})"}, "Error: HTTP status 400"},
        {{500, "[1]"}, "Error: HTTP status 500"},
        {{200, "<html>"}, "Error: The reply is not valid"},
        {{.manner = Manner::DropsTheConnection}, AllOf(StartsWith("Error: "), SizeIs(Gt(10)))},
        {{.manner = Manner::Hangs}, StartsWith("Error: Timeout")},
    };
    for (const auto& [reply, outcome] : cases) {
        // The hanging reply needs a short limit to end soon; the others get 15 seconds so that a
        // slow machine does not turn them into timeouts.
        WebSettings::Instance().timeLimitSeconds = reply.manner == Manner::Hangs ? 0.2F : 15;
        server.ReplyWith(reply);
        EXPECT_THAT(Outcome(), outcome);
    }
    const std::vector<std::string> lines = stage.Log().TakeInfos();
    EXPECT_THAT(lines, Contains("Succesfully Posted email a…@b.c to mailchimp"));
    ExpectSafe(lines);
    EXPECT_EQ(server.Requests().front().body,
              R"({"email_address":"ann@b.c","status":"pending","tags":["Vesk2_Full_Game"]})");
}

TEST_F(NewsletterForm, TheLogMasksEveryAddressThatAReplyNames)
{
    // However a reply writes them, and on every failure that keeps a reply.
    const std::string cut = R"({"detail": ")" + Repeated("xy ", 159);
    const std::pair<LoopbackServer::Reply, std::string> cases[] = {
        {{400, R"({"status": 400, "detail": "someone.private@example.org is already a list member"})"},
         R"({"status": 400, "detail": "s…@example.org is already a list member"})"},
        {{400, R"({"detail": "\"Ann.Smith+news@Mail.Example.CO.UK\" and 'ANN@B.C' are one"})"},
         R"({"detail": "\"A…@Mail.Example.CO.UK\" and '…@B.C' are one"})"},
        {{400, R"({"detail": "ann\u0040b.c", "instance": "/lists/1/members/ann%40b.c"})"},
         R"({"detail": "a…@b.c", "instance": "/lists/1/members/a…@b.c"})"},
        {{400, R"({"detail": "\"ann smith\"@b.c wrote @ noon"})"}, R"({"detail": "\"…@b.c wrote @ noon"})"},
        {{500, "<p>Write to ann\n@b.c</p>"}, "<p>Write to a…@b.c</p>"},
        {{502, "<p>ann&#64;b.c, ANN&#X00040;B.C, ann&commat;b.c, &#64;b.c, no&#65;b.c</p>"},
         "<p>a…@b.c, A…@B.C, a…@b.c, &#64;b.c, no&#65;b.c</p>"},
        {{200, "<p>Sign in as ann@b.c.</p>"}, "<p>Sign in as a…@b.c.</p>"},
        // Cut short, the name would lose its at sign.
        {{400, cut + R"(someone.private@example.org"})"}, cut + "s…@exampl"},
    };
    for (const auto& [reply, logged] : cases) {
        server.ReplyWith(reply);
        EXPECT_THAT(Outcome(), StartsWith("Error: "));
        const std::vector<std::string> lines = stage.Log().TakeInfos();
        EXPECT_THAT(lines, Contains(logged));
        for (const char* name : {"ann", "ANN", "someone", "Smith"})
            EXPECT_THAT(lines, Each(Not(HasSubstr(name))));
    }
}

TEST_F(NewsletterForm, AfterAFailureTheSameAddressIsSentAgain)
{
    server.ReplyWith({400, R"({"detail": "Try later"})"});
    EXPECT_EQ(Outcome(), "Error: Try later");
    Stage::SaveShot("news_failed");
    server.ReplyWith({});
    // Nothing is typed again, so this also shows that the failure left the address in the field.
    ClickOn(stage, "Subscribe");
    EXPECT_TRUE(StepInRealTimeUntil(stage, [] { return Typed() == "Thanks!!"; }));
    EXPECT_EQ(Said(), "");
    EXPECT_THAT(server.Requests(), Each(Field(&LoopbackServer::Request::body, HasSubstr(kAddress))));
}

TEST_F(NewsletterForm, SendsNothingWhenItIsNotSetUpOrTheInternetIsOutOfReach)
{
    WebSettings::Instance().newsletterList.clear();
    EXPECT_EQ(Outcome(), "Error: The newsletter is not set up");
    WebSettings::Instance().newsletterList = "list";
    WebSettings::Instance().checkAddress = server.Address() + "/check";
    Preferences::Get().SetString("newsletterApiKey", "");
    EXPECT_EQ(Outcome(), "Error: The newsletter is not set up");
    // Not even the check address was asked: the setup is judged before anything is sent.
    EXPECT_THAT(server.Requests(), IsEmpty());

    Preferences::Get().SetString("newsletterApiKey", kKey);
    WebSettings::Instance().newsletterEndpoint = "http://us1.api.example";
    EXPECT_EQ(Outcome(), "Error: A secret may travel only over https, or plain http to this machine");
    server.ReplyWith({.manner = Manner::DropsTheConnection});
    // This failure opens a popup instead of filling the text that Outcome waits for. The endpoint
    // is still the refused one, so the popup also shows that the internet is checked before the
    // endpoint is judged.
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
    // Twice the time limit, so the request has timed out while the other scene is loaded.
    const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    EXPECT_TRUE(StepInRealTimeUntil(stage, [later] { return std::chrono::steady_clock::now() > later; }));
    EXPECT_THAT(stage.Log().TakeErrors(), IsEmpty());
}

} // namespace
} // namespace test
