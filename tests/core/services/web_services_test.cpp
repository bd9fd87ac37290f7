#include "core/services/check_internet.h"
#include "core/services/mail_chimp_manager.h"
#include "core/services/web_settings.h"
#include "engine/storage/preferences.h"
#include "tests/support/loopback_server.h"
#include "tests/support/stage.h"

#include <dlfcn.h>

namespace test {
namespace {

using namespace Brackenloft::Core;
using Reply = LoopbackServer::Reply;
using Manner = LoopbackServer::Manner;

constexpr const char* kKey = "secret-x1";

class Newsletter : public Test {
protected:
    Newsletter()
    {
        Stage::Load("Service: {MailChimpManager: }");
        settings.newsletterEndpoint = server.Address();
        settings.newsletterList = "list1";
        settings.checkAddress = server.Address() + "/check";
        Preferences::Get().SetString("newsletterApiKey", kKey);
    }

    void TearDown() override
    {
        // Whatever the reply, neither the key nor the header that carries it reaches the log.
        const std::string header =
            MailChimpManager::Authenticate("anyusername", kKey).substr(std::string_view("Basic ").size());
        EXPECT_THAT(stage.Log().TakeInfos(), Each(AllOf(Not(HasSubstr(kKey)), Not(HasSubstr(header)))));
    }

    void Subscribe(const std::string& email, bool doubleOptIn = false)
    {
        const auto onFail = [this](const HttpResponse& reply) { outcome = reply.error + "|" + reply.text; };
        MailChimpManager::instance()->SubscribeUserToMailchimpWithCallback(
            email, [this] { outcome = "thanks"; }, onFail, "Tag", doubleOptIn);
    }

    void Check()
    {
        MailChimpManager::instance()->StartRoutine(
            CheckInternet::CheckInternetConnection([this] { outcome = "online"; }, [this] { outcome = "offline"; }));
    }

    std::string AwaitOutcome()
    {
        EXPECT_TRUE(StepInRealTimeUntil(stage, [this] { return !outcome.empty(); }));
        return std::exchange(outcome, {});
    }

    LoopbackServer server;
    Stage stage;
    WebSettings& settings = WebSettings::Instance();
    std::string outcome;
};

TEST_F(Newsletter, TheRequestIsAuthorisedAndAnAddressCannotAddMembers)
{
    Subscribe(R"(a","status":"x\@é)", true);
    EXPECT_EQ(AwaitOutcome(), "thanks");
    setenv("VESK2_NEWSLETTER_API_KEY", "clé", 1);
    Subscribe("b@c.d");
    unsetenv("VESK2_NEWSLETTER_API_KEY");
    EXPECT_EQ(AwaitOutcome(), "thanks");

    const auto requests = server.Requests();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[0].line, "POST /3.0/lists/list1/members");
    EXPECT_EQ(requests[0].body, R"({"email_address":"a\",\"status\":\"x\\@é","status":"pending","tags":["Tag"]})");
    EXPECT_THAT(requests[0].headers,
                IsSupersetOf({Pair("Authorization", "Basic YW55dXNlcm5hbWU6c2VjcmV0LXgx"),
                              Pair("Content-Type", "application/json"), Pair("Accept", "application/json")}));
    EXPECT_THAT(requests[1].body, HasSubstr(R"("status":"subscribed")"));
    EXPECT_THAT(requests[1].headers, Contains(Pair("Authorization", "Basic YW55dXNlcm5hbWU6Y2zp")));
    EXPECT_EQ(MailChimpManager::Authenticate("a", "bc"), "Basic YTpiYw==");
}

TEST_F(Newsletter, EveryBadReplyIsAFailure)
{
    const std::pair<Reply, const char*> cases[] = {
        {{400, R"({"detail":"No."})"}, R"(HTTP status 400|{"detail":"No."})"},
        {{302, ""}, "HTTP status 302"},
        {{200, "<html>"}, "not valid"},
        {{200, std::string(1'000'000, ' ') + "{}"}, "too long"},
        {{.manner = Manner::DropsTheConnection}, "partial"},
        {{.manner = Manner::Hangs}, "Timeout"},
    };
    for (const auto& [reply, expected] : cases) {
        settings.timeLimitSeconds = reply.manner == Manner::Hangs ? 0.2F : 15;
        server.ReplyWith(reply);
        Subscribe("a@b.c");
        EXPECT_THAT(AwaitOutcome(), HasSubstr(expected));
    }
}

TEST_F(Newsletter, TheKeyTravelsOnlyEncryptedOrWithinThisMachine)
{
    const std::pair<const char*, bool> endpoints[] = {
        {"https://us1.api.example", true},
        {"http://localhost:8080", true},
        {"http://127.4.5.6", true},
        {"http://[::1]:8080", true},
        {"http://us1.api.example", false},
        {"http://127.0.0.1.evil.example", false},
        {"http://localhost@evil.example", false},
        {"http://localhost.evil.example", false},
        {"http://[::2]", false},
        {"ftp://127.0.0.1", false},
    };
    // Through a proxy on this machine every request arrives here and goes no further, so a refused one would too.
    setenv("http_proxy", server.Address().c_str(), 1);
    setenv("https_proxy", server.Address().c_str(), 1);
    settings.timeLimitSeconds = 0.5F;
    for (const auto& [endpoint, isTaken] : endpoints) {
        settings.newsletterEndpoint = endpoint;
        const size_t arrived = server.Requests().size();
        Subscribe("a@b.c");
        const std::string outcome = AwaitOutcome();
        EXPECT_EQ(outcome.starts_with("A secret may travel only over https, or plain http to this machine"), !isTaken)
            << endpoint << ": " << outcome;
        if (!isTaken) {
            EXPECT_EQ(server.Requests().size(), arrived) << endpoint;
        }
    }
    unsetenv("http_proxy");
    unsetenv("https_proxy");
}

TEST_F(Newsletter, DecidingWhetherToSendLoadsNothingOnTheGameThread)
{
    const auto isLoaded = [] {
        void* const library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
        if (library != nullptr)
            dlclose(library);
        return library != nullptr;
    };
    if (isLoaded())
        GTEST_SKIP() << "an earlier request has loaded libcurl";
    settings.newsletterEndpoint = "http://us1.api.example";
    EXPECT_TRUE(MailChimpManager::IsSetUp());
    EXPECT_FALSE(isLoaded());
}

TEST_F(Newsletter, AnUntrustedCertificateEndsTheRequestBeforeAnythingIsSent)
{
    const LoopbackServer impostor(LoopbackServer::Scheme::Https);
    settings.newsletterEndpoint = impostor.Address();
    Subscribe("a@b.c");
    EXPECT_THAT(AwaitOutcome(), HasSubstr("certificate"));
    EXPECT_THAT(impostor.Requests(), IsEmpty());
}

TEST_F(Newsletter, NothingIsSentWithoutAnAddressOrSettings)
{
    Subscribe("");
    stage.Step(3);
    EXPECT_EQ(outcome, "");

    settings.checkAddress.clear();
    Check();
    EXPECT_EQ(AwaitOutcome(), "online");
    // The endpoint, the list and the key, each missing in turn.
    for (const int missing : {0, 1, 2}) {
        settings.newsletterEndpoint = missing == 0 ? "" : server.Address();
        settings.newsletterList = missing == 1 ? "" : "list1";
        Preferences::Get().SetString("newsletterApiKey", missing == 2 ? "" : kKey);
        Subscribe("a@b.c");
        EXPECT_THAT(AwaitOutcome(), HasSubstr("not set up")) << missing;
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Newsletter, AHangingRequestHoldsUpNeitherFramesNorTheNextScene)
{
    settings.timeLimitSeconds = 600;
    server.ReplyWith({.manner = Manner::Hangs});
    Subscribe("a@b.c");
    ASSERT_TRUE(StepInRealTimeUntil(stage, [this] { return !server.Requests().empty(); }));
    Stage::Load("Next:");
    stage.Step(3);
    EXPECT_EQ(outcome, "");
}

TEST_F(Newsletter, TheCheckWantsAWebPageOfAnyLength)
{
    server.ReplyWith({200, std::string(1'000'000, 'x')});
    Check();
    EXPECT_EQ(AwaitOutcome(), "online");
    server.ReplyWith({503, ""});
    for (const std::string& address : {settings.checkAddress, std::string("file:///dev/null")}) {
        settings.checkAddress = address;
        Check();
        EXPECT_EQ(AwaitOutcome(), "offline") << address;
    }
}

} // namespace
} // namespace test
