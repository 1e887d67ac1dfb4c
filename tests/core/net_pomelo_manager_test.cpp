/*
 * Drives a PomeloManager through login against a fake server, with a clock and frames that the
 * tests advance by hand. The fixture's helpers build on one another: ToGateRequest starts a login
 * and stops at the gate query, ToLoginRequest answers it and stops at the login query on the
 * connector, and LogIn answers that too. Replies are delivered at once but take effect when the
 * main thread runs a frame, so the number of frames between an answer and a check is part of what
 * is tested. Cache files, the crash reporter's records and the counts of retries and failures
 * carry over between logins within a test, so loops over cases clear or account for them.
 */
#include "core/net/config_cache.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/net/protocol.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "session_fakes.hpp"

#include <spdlog/sinks/ostream_sink.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace bluegray::testing {
namespace {

using FakeConnection = FakeServer::Connection;

// The inline configuration suits a merge test: over a cached {"a":1,"b":2} it replaces b and adds
// c, while a must survive from the cache.
constexpr const char* kGateOk =
    R"({"code":200,"host":"10.0.0.5","port":4050,"configMd5Json":"v2","config":{"b":3,"c":4}})";
constexpr const char* kLoginOk = R"({"code":200,"msg":{"user":{"id":1001,"side":2,"name":"Commander"}}})";

// Returns the names in the object's own order, so comparing the vectors also checks the order in
// which the keys are sent. Comparing two JSON objects would not, because Boost.JSON treats member
// order as irrelevant to equality. A node that is not an object makes as_object throw.
std::vector<std::string> Keys(const JsonNode& node) {
    std::vector<std::string> keys;
    for (const auto& member : node.as_object()) keys.emplace_back(member.key());
    return keys;
}

// A file that cannot be opened yields an empty string and no error, so a comparison with expected
// contents fails as an ordinary test failure.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Start must have run before a test calls InitGame, which is why SetUp ends with a frame. The
// crash reporter is a single shared instance, so it is cleared here to keep an earlier test's
// records out of Logged and Reported.
class PomeloManagerTest : public SessionTest {
  protected:
    void SetUp() override {
        CrashReporter::Instance().Clear();
        session = MakeSession();
        Steps(1);  // Start: the gate data intake subscribes
    }

    // InitGame up to the gate request on a connected gate client.
    FakeConnection& ToGateRequest(std::optional<LoginParams> params = std::nullopt) {
        // The connection is opened inside InitGame itself, so server.Last() is already the gate
        // before a frame has run. Tests go on using the returned reference after later connections
        // are opened, so it has to stay valid while the server's collection grows.
        session->InitGame(std::move(params));
        FakeConnection& gate = server.Last();
        server.Handshake(gate);
        Steps(2);
        return gate;
    }
    // The gate reply up to the login request on a connected connector client.
    FakeConnection& ToLoginRequest(FakeConnection& gate, std::string_view gateReply = kGateOk) {
        FakeServer::Answer(gate, PomeloManager::GateRoute, gateReply);
        // Two frames take the reply to the main thread and open the connector. With too few,
        // server.Last() would still be the gate and the handshake below would go to the wrong
        // connection.
        Steps(2);
        FakeConnection& connector = server.Last();
        server.Handshake(connector);
        Steps(1);
        return connector;
    }
    FakeConnection& LogIn(std::optional<LoginParams> params = std::nullopt,
                          std::string_view login = kLoginOk) {
        FakeConnection& connector = ToLoginRequest(ToGateRequest(std::move(params)));
        FakeServer::Answer(connector, PomeloManager::EntryRoute, login);
        // The answer is only queued until this frame; after it UserData holds the reply, or the
        // refusal has been reported.
        Steps(1);
        return connector;
    }
    // Real seconds on the engine's clock and the network clock together, as in the program, in 0.1 s
    // frames.
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame: 14.5 s gives 145.5, cut to 145 frames. Without
        // it, a product that falls just under a whole number would lose a frame. The clock moves
        // before the frame runs, so the frame already sees the new time.
        for (int i = static_cast<int>(s * 10 + 0.5); i > 0; --i) {
            server.clock.Advance(std::chrono::milliseconds(100));
            Steps(1);
        }
    }
    // Looks for part of a text among records of kind Log; exceptions are searched by Reported.
    bool Logged(const std::string& text) const {
        for (const auto& r : CrashReporter::Instance().Records()) {
            if (r.kind == CrashReporter::Kind::Log && r.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
    bool Reported(const std::string& text) const {
        for (const auto& e : CrashReporter::Instance().Exceptions()) {
            if (e.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Raw pointer to the object made by MakeSession. The last test destroys that object itself,
    // after which this pointer must not be used.
    PomeloManager* session = nullptr;
};

TEST_F(PomeloManagerTest, AFullLoginGoesFromTheGateToTheConnectorAndPublishesEachStep) {
    std::vector<JsonNode> users;
    // Subscribing calls back at once with the current value, so users has one entry before the
    // login starts and the reply becomes users[1]. The vector is declared before the subscription
    // and is therefore destroyed after it, which keeps the captured reference valid.
    Subscription watch = session->UserData.Subscribe([&](const JsonNode& v) { users.push_back(v); });

    FakeConnection& gate = ToGateRequest();
    EXPECT_EQ(gate.host, session->GetActiveServer());
    EXPECT_FALSE(gate.host.empty()) << "the product settings name the gate";
    EXPECT_EQ(gate.port, 3015);
    const auto query = FakeServer::LastRequest(gate, PomeloManager::GateRoute);
    EXPECT_EQ(Keys(query.body), (std::vector<std::string>{"clientVersion", "uid", "newUid", "platformName",
                                                          "bundleID", "configMd5Json"}));
    // "EMPTY" is what the gate is sent as the version when there is no cached configuration.
    EXPECT_EQ(query.body.at("configMd5Json"), "EMPTY");
    const auto& product = ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGameData();
    EXPECT_EQ(query.body.at("clientVersion"), JsonNode(product.Version));
    EXPECT_EQ(query.body.at("bundleID"), JsonNode(product.BundleId));
    EXPECT_EQ(query.body.at("platformName"), "android");
    EXPECT_EQ(query.body.at("newUid").as_string().size(), 32u);

    FakeConnection& connector = ToLoginRequest(gate);
    EXPECT_EQ(services.Count("HideMaintenance"), 1u);
    EXPECT_EQ(services.Count("StartLoadingNextScene"), 1u);
    EXPECT_EQ(session->ConfigData.Value().ToNode(), boost::json::parse(R"({"b":3,"c":4})"));
    EXPECT_EQ(connector.host, "10.0.0.5");
    EXPECT_EQ(connector.port, 4050);
    // The client is held by a weak pointer here, so expired means that no owner is left, which is
    // more than being disposed.
    EXPECT_TRUE(gate.client.expired()) << "the gate client is ended and dropped";

    const auto login = FakeServer::LastRequest(connector, PomeloManager::EntryRoute);
    EXPECT_EQ(Keys(login.body), (std::vector<std::string>{"newUid", "appsFlyerUid", "deviceUniqueIdentifier",
                                                          "systemLanguage", "gameLanguage", "clientVersion",
                                                          "deviceScore", "detectedCountry", "platformName"}));
    EXPECT_EQ(login.body.at("newUid"), query.body.at("newUid")) << "one device id, kept in the secure store";
    EXPECT_EQ(login.body.at("detectedCountry"), "XX");
    // The score has to travel as a JSON integer; a floating-point number would fail here even if
    // its value were whole.
    EXPECT_TRUE(login.body.at("deviceScore").is_int64());

    FakeServer::Answer(connector, PomeloManager::EntryRoute, kLoginOk);
    EXPECT_EQ(users.size(), 1u) << "nothing is published on the receive thread's call";
    Steps(1);
    ASSERT_EQ(users.size(), 2u);
    // The reply is published whole, with its code and msg, whereas InitData and PostInitData carry
    // just the contents of msg.
    EXPECT_EQ(users[1], boost::json::parse(kLoginOk));
    // The id arrives as the number 1001 and is kept as text, the same text that StartAttribution
    // is given.
    EXPECT_EQ(session->UserId, "1001");
    EXPECT_EQ(static_cast<int>(session->UserPlayerSide), 2);
    EXPECT_EQ(services.Count("StartAttribution 1001"), 1u);
    EXPECT_EQ(services.Count("ResetPushMessage"), 1u);
}

TEST_F(PomeloManagerTest, RepliesPostedFromAnotherThreadChangeNothingUntilTheMainThreadRuns) {
    FakeConnection& gate = ToGateRequest();
    const auto id = FakeServer::LastRequest(gate, PomeloManager::GateRoute).id;
    std::thread receive([&] { FakeServer::Reply(gate, id, kGateOk); });
    // Joining first means the reply has certainly been delivered, so the null value and the
    // missing file below show that it waits for the main thread, not that the other thread was
    // slow.
    receive.join();
    EXPECT_TRUE(session->GateData.Value().is_null());
    EXPECT_FALSE(std::filesystem::exists(Dir() / ConfigCache::ConfigFile));
    Steps(1);
    EXPECT_FALSE(session->GateData.Value().is_null());
    // The frame above publishes the data, but the cache write may still be going on; the tests
    // call FinishCacheWrite before they expect cache files to be there.
    session->FinishCacheWrite();
    EXPECT_TRUE(std::filesystem::exists(Dir() / ConfigCache::ConfigFile));
}

TEST_F(PomeloManagerTest, AnInlineConfigurationIsMergedIntoTheCacheAndItsVersionSentNextTime) {
    // Both files are needed for the cached version to be sent; either one alone is discarded and
    // "EMPTY" goes out instead.
    ConfigCache(Dir()).WriteConfig(boost::json::parse(R"({"a":1,"b":2})"));
    ConfigCache(Dir()).WriteMd5("v1");
    FakeConnection& gate = ToGateRequest();
    EXPECT_EQ(FakeServer::LastRequest(gate, PomeloManager::GateRoute).body.at("configMd5Json"), "v1");
    ToLoginRequest(gate);

    // a comes from the cache, b goes from 2 to 3 because the reply wins, and c is new.
    const JsonNode merged = boost::json::parse(R"({"a":1,"b":3,"c":4})");
    EXPECT_EQ(session->ConfigData.Value().ToNode(), merged);
    session->FinishCacheWrite();
    EXPECT_EQ(boost::json::parse(ReadFile(Dir() / ConfigCache::ConfigFile)), merged);
    EXPECT_EQ(ReadFile(Dir() / ConfigCache::Md5File), R"({"configMd5Json":"v2"})");
    // No temporary file may be left beside the cache once the write has finished.
    EXPECT_FALSE(std::filesystem::exists(Dir() / "config.json.tmp"));

    // The next gate reply carries no configuration: the cached one is published.
    FakeConnection& again = ToGateRequest();
    EXPECT_EQ(FakeServer::LastRequest(again, PomeloManager::GateRoute).body.at("configMd5Json"), "v2");
    ToLoginRequest(again, R"({"code":200,"host":"10.0.0.5","port":4050})");
    EXPECT_EQ(session->ConfigData.Value().ToNode(), merged);
}

// The configuration is never decoded whole: its text goes to the cache and to the readers as it
// arrived, and the gate reply is published without it.
TEST_F(PomeloManagerTest, TheConfigurationKeepsItsTextAsItArrived) {
    // The odd spacing, the line break, 2.50 and the escaped letter would not survive parsing and
    // serializing again, so equal text shows that the configuration was copied and not rebuilt. In
    // the reply below it stands between two other members, so taking it out must leave valid JSON
    // on both sides.
    const std::string config = R"({ "b" : [1, 2.50],
        "c": {"d": "\u00e9"} })";
    ToLoginRequest(ToGateRequest(), R"({"code":200,"config":)" + config + R"(,"host":"h","port":1})");
    EXPECT_EQ(session->ConfigData.Value().Text(), config);
    session->FinishCacheWrite();
    EXPECT_EQ(ReadFile(Dir() / ConfigCache::ConfigFile), config);
    // One table is parsed on request; here the comparison is by value, unlike the comparison of
    // text above.
    EXPECT_EQ(session->ConfigData.Value().Table("c"), boost::json::parse(R"({"d": "\u00e9"})"));
    EXPECT_EQ(session->GateData.Value(), boost::json::parse(R"({"code":200,"host":"h","port":1})"));
    EXPECT_EQ(session->GateConfigSource(), PomeloManager::ConfigSource::GateReply);
}

TEST_F(PomeloManagerTest, WithoutConfigurationAndCacheAnEmptyConfigurationIsPublished) {
    ToLoginRequest(ToGateRequest(), R"({"code":200,"host":"h","port":1})");
    // Subscribers get an empty object and not null, so they can look up members without a special
    // case.
    EXPECT_EQ(session->ConfigData.Value().ToNode(), JsonObject());
    EXPECT_FALSE(session->GateData.Value().as_object().contains("config"));
}

// A crash while a cache file was written (or any damage) must not leave the client sending a
// version whose configuration it cannot read: the pair is dropped and everything asked for again.
TEST_F(PomeloManagerTest, ATornOrIncompleteCacheIsDiscardedAndTheFullConfigurationAskedFor) {
    // A null pointer means that the file is not written for that case. Each round expects both
    // files to be gone at its end, so the next one starts with no cache.
    struct Case {
        const char* md5;
        const char* config;
    };
    // In order: configuration cut short, version file cut short, version alone, configuration
    // alone, and then valid JSON of the wrong kind, an array where an object is needed, first in
    // the version file and then in the configuration.
    const Case cases[] = {
        {R"({"configMd5Json":"v1"})", R"({"a":)"},
        {R"({"configMd5J)", R"({"a":1})"},
        {R"({"configMd5Json":"v1"})", nullptr},
        {nullptr, R"({"a":1})"},
        {R"(["v1"])", R"({"a":1})"},
        {R"({"configMd5Json":"v1"})", "[1,2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.md5 ? c.md5 : "-") + " / " + (c.config ? c.config : "-"));
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the login below reads it.
        if (c.md5) std::ofstream(Dir() / ConfigCache::Md5File) << c.md5;
        if (c.config) std::ofstream(Dir() / ConfigCache::ConfigFile) << c.config;
        // The gate query of the previous round was never answered; starting a new login over it is
        // allowed and reads the cache afresh.
        FakeConnection& gate = ToGateRequest();
        EXPECT_EQ(FakeServer::LastRequest(gate, PomeloManager::GateRoute).body.at("configMd5Json"), "EMPTY");
        EXPECT_FALSE(std::filesystem::exists(Dir() / ConfigCache::Md5File));
        EXPECT_FALSE(std::filesystem::exists(Dir() / ConfigCache::ConfigFile));
    }
}

TEST_F(PomeloManagerTest, ADownloadNamedByTheGateDeletesTheCacheAndPublishesWhatItFetched) {
    ConfigCache(Dir()).WriteConfig(boost::json::parse(R"({"a":1})"));
    ConfigCache(Dir()).WriteMd5("v1");
    // Holding the callback keeps the download open for as long as the test likes, so the state
    // before and after its completion can be checked separately.
    std::function<void(ConfigDocument)> complete;
    services.download = [&](const JsonNode&, std::function<void(ConfigDocument)> ok, std::function<void()>) {
        complete = ok;
    };
    FakeConnection& gate = ToGateRequest();
    FakeServer::Answer(gate, PomeloManager::GateRoute,
                       R"({"code":200,"host":"h","port":1,"configS3":"config-7.json"})");
    Steps(1);
    EXPECT_EQ(services.Count(R"(CheckAndFetchConfig "config-7.json")"), 1u);
    // The cache goes when the download starts, not when it succeeds, so a failure afterwards
    // leaves no old version to send.
    EXPECT_FALSE(std::filesystem::exists(Dir() / ConfigCache::ConfigFile));
    EXPECT_TRUE(session->GateData.Value().is_null()) << "published only when the download completes";
    ASSERT_TRUE(complete);
    complete(boost::json::parse(R"({"fetched":true})"));
    Steps(2);
    // The fetched document replaces the cached one: a is gone, whereas an inline configuration
    // would have been merged with it.
    EXPECT_EQ(session->ConfigData.Value().ToNode(), boost::json::parse(R"({"fetched":true})"));
    EXPECT_EQ(server.Last().host, "h");
}

TEST_F(PomeloManagerTest, GateReplyCodesEndAsTheyShould) {
    struct Case {
        const char* reply;
        const char* call;   // the start-scene call it makes, if any
        const char* error;  // the error it raises, if any
    };
    // A code with a known name is reported by that name, an unknown one such as 1234 by its
    // number, and a reply without a code by its full text.
    const Case cases[] = {
        {R"({"code":2002})", "ShowMaintenance", "[POMELO] Error QueryGate. Response code: Maintenance"},
        {R"({"code":2003})", "ShowUpdatePopup", "[POMELO] Error QueryGate. Response code: OutdatedClient"},
        {R"({"code":3001})", nullptr, "[POMELO] Error QueryGate. Response code: ChannelCantCreate"},
        {R"({"code":1234})", nullptr, "[POMELO] Error QueryGate. Response code: 1234"},
        {R"({"code":0})", nullptr, "[POMELO] Error QueryGate. Response code: Error"},
        {R"({"host":"x"})", nullptr, R"([POMELO] Error QueryGate - Message: {"host":"x"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        CrashReporter::Instance().Clear();
        services.calls.clear();
        FakeConnection& gate = ToGateRequest();
        // Taken after the gate connection has been opened, so a single further connection, to a
        // gate or a connector, would show up.
        const std::size_t before = server.Count();
        FakeServer::Answer(gate, PomeloManager::GateRoute, c.reply);
        // Forty frames are 4 s, longer than both the 2 s wait after a busy gate and the 3 s wait
        // after a failed login, so a retry would have happened by now.
        Steps(40);
        EXPECT_EQ(server.Count(), before) << "no retry, no connector";
        EXPECT_TRUE(session->GateData.Value().is_null());
        if (c.call) {
            EXPECT_EQ(services.Count(c.call), 1u);
        }
        EXPECT_TRUE(Reported(c.error));
    }
}

TEST_F(PomeloManagerTest, ANewGateReplyQueriesThatGateWithTheSameRequest) {
    FakeConnection& gate = ToGateRequest();
    const auto first = FakeServer::LastRequest(gate, PomeloManager::GateRoute);
    FakeServer::Answer(gate, PomeloManager::GateRoute,
                       R"({"code":2005,"host":"gate-2.example","port":3016})");
    Steps(1);
    FakeConnection& second = server.Last();
    EXPECT_EQ(second.host, "gate-2.example");
    EXPECT_EQ(second.port, 3016);
    server.Handshake(second);
    Steps(2);
    // The whole body is compared, so the device id and the configuration version must be those of
    // the first query.
    EXPECT_EQ(FakeServer::LastRequest(second, PomeloManager::GateRoute).body, first.body);
    // Being sent on to another gate is a normal answer and raises no error.
    EXPECT_TRUE(CrashReporter::Instance().Exceptions().empty());
}

TEST_F(PomeloManagerTest, ElevenBusyGatesInARowRetryTenTimesThenShowMaintenance) {
    // Replies 1 to 10 each lead to a new connection, which is the gate of the next round. Reply 11
    // finds the ten retries used up, so no connection follows and the maintenance screen is shown
    // once.
    for (int reply = 1; reply <= 11; ++reply) {
        SCOPED_TRACE(reply);
        FakeConnection& gate = server.Count() == 0 ? ToGateRequest() : server.Last();
        // ToGateRequest has already done the handshake for the first connection; the ones opened
        // by a retry still need it.
        if (reply > 1) {
            server.Handshake(gate);
            Steps(2);
        }
        FakeServer::Answer(gate, PomeloManager::GateRoute, R"({"code":2001})");
        Steps(1);
        EXPECT_TRUE(Reported("Response code: NoServerAvailable"));
        const std::size_t before = server.Count();
        Steps(19);  // 1.9 s: not yet
        EXPECT_EQ(server.Count(), before);
        // These two frames take the wait from 1.9 s to 2.1 s, past the 2 s delay.
        Steps(2);
        if (reply <= 10) {
            EXPECT_EQ(server.Count(), before + 1) << "a retry after 2 s";
            EXPECT_EQ(services.Count("ShowMaintenance"), 0u);
        } else {
            EXPECT_EQ(server.Count(), before);
            EXPECT_EQ(services.Count("ShowMaintenance"), 1u);
        }
    }
    EXPECT_EQ(session->ConnectorRetries(), 10);
}

TEST_F(PomeloManagerTest, AnUnusableGateAddressIsRetriedEveryThreeSecondsTwentyTimes) {
    // Opening the connection fails inside InitGame, so the first attempt and its error are there
    // without a frame having run.
    server.refusedHosts = {session->GetActiveServer()};
    session->InitGame(std::nullopt);
    EXPECT_EQ(server.attempts, 1);
    EXPECT_TRUE(
        Reported("Exception in ConnectPomeloClient: cannot open wss://" + session->GetActiveServer()));
    EXPECT_EQ(services.Count("SetLoadingText Connecting to server..."), 1u);
    // Frames last 0.1 s: 29 of them make 2.9 s, still short of the delay, and two more make 3.1 s.
    Steps(29);
    EXPECT_EQ(server.attempts, 1);
    Steps(2);
    EXPECT_EQ(server.attempts, 2);
    // 900 frames are 90 s, room for 30 more tries at one every 3 s, yet only 19 come: with the two
    // already made that gives 21, so the retries do stop.
    Steps(30 * 30);
    EXPECT_EQ(server.attempts, 21) << "the first try and twenty retries";

    // A connection that works resets the count.
    server.refusedHosts.clear();
    session->InitGame(std::nullopt);
    server.Handshake(server.Last());
    Steps(2);
    EXPECT_EQ(session->GateRetries(), 0);
}

TEST_F(PomeloManagerTest, LoginReplyCodes) {
    struct Case {
        const char* reply;
        bool published;
        const char* error;
    };
    // Codes 1003, 1004 and 1005 are published as user data just as 200 is, with no error raised;
    // the others leave UserData unpublished and are reported.
    const Case cases[] = {
        {R"({"code":200,"msg":{"user":{"id":5,"side":1}}})", true, nullptr},
        {R"({"code":1003})", true, nullptr},
        {R"({"code":1004,"msg":{}})", true, nullptr},
        {R"({"code":1005})", true, nullptr},
        {R"({"code":500})", false, "[POMELO] Error ConnectorEntry. Response code: Fail"},
        {R"({"code":1001})", false, "[POMELO] Error ConnectorEntry. Response code: TokenInvalid"},
        {R"({"code":0})", false, "[POMELO] Error ConnectorEntry. Response code: Error"},
        {R"({"msg":{}})", false, R"([POMELO] Error ConnectorEntry - Message: {"msg":{}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        CrashReporter::Instance().Clear();
        int published = 0;
        Subscription watch =
            session->UserData.Subscribe([&](const JsonNode& v) { published += v.is_null() ? 0 : 1; });
        // Subscribing replays the current value, which from the second case on can be the reply of
        // an earlier login. Subtracting it leaves what this login published: 1 replayed and 2 in
        // the end count as one.
        const int replayed = published;
        LogIn(std::nullopt, c.reply);
        EXPECT_EQ(published - replayed, c.published ? 1 : 0);
        if (c.error) {
            EXPECT_TRUE(Reported(c.error));
        } else {
            EXPECT_TRUE(CrashReporter::Instance().Exceptions().empty());
        }
    }
}

TEST_F(PomeloManagerTest, AnIdenticalLoginReplyStillNotifies) {
    int count = 0;
    Subscription watch =
        session->UserData.Subscribe([&](const JsonNode& v) { count += v.is_null() ? 0 : 1; });
    LogIn();
    // Both replies have the same content. A property that skipped values equal to the current one
    // would stop at a count of 1, and whoever waits for the second login would never hear of it.
    LogIn();
    EXPECT_EQ(count, 2);
}

TEST_F(PomeloManagerTest, EachLoginKindSendsItsKeys) {
    // Only the keys that the kind of login adds are listed; the nine device keys are common to the
    // cases and checked separately.
    struct Case {
        std::function<void(LoginParams&)> set;
        const char* keys;  // the login keys as a JSON object; {} for a device login
    };
    const Case cases[] = {
        {[](LoginParams&) {}, "{}"},
        {[](LoginParams& p) { p.SetGoogleInfo("g-1", "g-token"); },
         R"({"loginType":"googlePlay","loginId":"g-1","accessToken":"g-token"})"},
        {[](LoginParams& p) {
             // The first sign-in set is kept: the email call after it changes nothing, so the body
             // still says googlePlay and has no email or password.
             p.SetGoogleInfo("g-1", "g-token");
             p.SetForEmailSignIn("a@b.c", "pw");
         },
         R"({"loginType":"googlePlay","loginId":"g-1","accessToken":"g-token"})"},
        {[](LoginParams& p) {
             // The token is given as bytes and sent as text, so 't' and 'k' become "tk". With just
             // the user id, as in the next case, the email and token are still sent, but empty.
             p.SetForAppleLogIn(AppleIdCredential{"apple-1", "x@y.z", {'t', 'k'}});
         },
         R"({"loginType":"appleSignIn","loginId":"apple-1","email":"x@y.z","accessToken":"tk"})"},
        {[](LoginParams& p) { p.SetForAppleLogIn(std::string("apple-2")); },
         R"({"loginType":"appleSignIn","loginId":"apple-2","email":"","accessToken":""})"},
        {[](LoginParams& p) { p.SetForEmailSignIn("a@b.c", "pw"); },
         R"({"loginType":"email","email":"a@b.c","password":"pw"})"},
        {[](LoginParams& p) { p.SetForNewAccount(); }, R"({"startNewAccount":true})"},
        {[](LoginParams& p) { p.SetForFacebookLogIn(); },
         R"({"loginType":"facebook","loginId":"","accessToken":"","windowLocationHref":""})"},
    };
    const std::vector<std::string> base{"newUid",         "appsFlyerUid",    "deviceUniqueIdentifier",
                                        "systemLanguage", "gameLanguage",    "clientVersion",
                                        "deviceScore",    "detectedCountry", "platformName"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        LoginParams params;
        c.set(params);
        FakeConnection& connector = ToLoginRequest(ToGateRequest(params));
        const JsonNode body = FakeServer::LastRequest(connector, PomeloManager::EntryRoute).body;
        JsonObject keys;
        std::vector<std::string> order;
        for (const auto& m : body.as_object()) {
            order.emplace_back(m.key());
            // Keys outside the device list are gathered for the comparison by content, which
            // ignores order; the full sequence goes into order for the check below.
            if (std::find(base.begin(), base.end(), m.key()) == base.end()) keys[m.key()] = m.value();
        }
        EXPECT_EQ(JsonNode(keys), boost::json::parse(c.keys));
        // This form of std::equal takes its length from base, so it compares the first nine keys
        // and relies on the body having at least that many.
        EXPECT_TRUE(std::equal(base.begin(), base.end(), order.begin()))
            << "device keys first, login keys after";
        // A login reply makes the manager drop the sign-in parameters, so each case starts with
        // its own and not with what the last one left pending.
        FakeServer::Answer(connector, PomeloManager::EntryRoute, kLoginOk);
        Steps(1);
    }
}

TEST_F(PomeloManagerTest, PushTokenAndPendingPushMessageJoinTheLoginBody) {
    // These are set before the login starts, because the body is put together when the login
    // request is sent.
    services.pushToken = "push-1";
    services.pushFinished = true;
    services.pushMessage = "open:mail";
    LoginParams facebook;
    // A Facebook login is used because its body has windowLocationHref, which is an empty string
    // when no push message is pending.
    facebook.SetForFacebookLogIn();
    FakeConnection& connector = ToLoginRequest(ToGateRequest(facebook));
    const JsonNode body = FakeServer::LastRequest(connector, PomeloManager::EntryRoute).body;
    EXPECT_EQ(body.at("pushNotificationId"), "push-1");
    EXPECT_EQ(body.at("windowLocationHref"), "open:mail") << "the push message replaces the canvas location";
}

// The parameters used to be dropped as soon as the body was built: a connection lost before the
// reply, and the retry that followed, logged the player in silently as the device account.
TEST_F(PomeloManagerTest, SignInParametersAreKeptUntilALoginReplyArrives) {
    LoginParams email;
    email.SetForEmailSignIn("a@b.c", "secret");
    FakeConnection& first = ToLoginRequest(ToGateRequest(email));
    EXPECT_EQ(FakeServer::LastRequest(first, PomeloManager::EntryRoute).body.at("loginType"), "email");

    FakeServer::Kick(first);  // lost before the reply
    Steps(1);
    EXPECT_TRUE(session->HasPendingLoginParams());
    // Passing no parameters does not clear the pending ones; the email sign-in given to the first
    // login is sent again.
    FakeConnection& retry = ToLoginRequest(ToGateRequest(std::nullopt));
    EXPECT_EQ(FakeServer::LastRequest(retry, PomeloManager::EntryRoute).body.at("loginType"), "email");

    // Any login reply settles the matter, not just 200: 1003 is enough to drop the parameters.
    FakeServer::Answer(retry, PomeloManager::EntryRoute, R"({"code":1003})");
    Steps(1);
    EXPECT_FALSE(session->HasPendingLoginParams());
    FakeConnection& next = ToLoginRequest(ToGateRequest(std::nullopt));
    EXPECT_FALSE(
        FakeServer::LastRequest(next, PomeloManager::EntryRoute).body.as_object().contains("loginType"))
        << "once answered, a reconnect logs in as the device";
}

TEST_F(PomeloManagerTest, TokensAndPasswordsNeverReachTheLogOrTheCrashReporter) {
    std::ostringstream captured;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(captured);
    log::Get().sinks().push_back(sink);
    const auto level = log::Get().level();
    // At trace level even the most detailed messages reach the captured stream. The logger is
    // shared, so its old level is put back further down.
    log::Get().set_level(spdlog::level::trace);

    LoginParams email;
    email.SetForEmailSignIn("a@b.c", "hunter2-password");
    FakeConnection& connector = ToLoginRequest(ToGateRequest(email));
    // The two logins take different failure paths: this one is refused by the server and reported
    // as an error, the second loses its connection with the request unanswered.
    FakeServer::Answer(connector, PomeloManager::EntryRoute, R"({"code":1001})");
    Steps(1);
    LoginParams google;
    google.SetGoogleInfo("g", "google-token-xyz");
    FakeConnection& again = ToLoginRequest(ToGateRequest(google));
    FakeServer::Kick(again);
    Steps(3);

    // The sink refers to a stream local to this test and must come off the shared logger before
    // that stream is destroyed. Removing the last sink is right as long as none is added in
    // between.
    log::Get().sinks().pop_back();
    log::Get().set_level(level);
    // Searching an empty capture would find no secret either, so first make sure that the login
    // did write to it.
    EXPECT_NE(captured.str().find("ConnectorEntry"), std::string::npos) << "the log was captured";
    for (const std::string secret : {"hunter2-password", "google-token-xyz"}) {
        EXPECT_EQ(captured.str().find(secret), std::string::npos) << secret;
        for (const auto& record : CrashReporter::Instance().Records()) {
            EXPECT_EQ(record.text.find(secret), std::string::npos) << secret;
        }
    }
}

TEST_F(PomeloManagerTest, InitialDataArrivesFrameByFrame) {
    std::vector<std::string> seen;
    Subscription a = session->InitData.Subscribe([&](const JsonNode& v) {
        // The null replayed on subscribing is left out, so seen holds just the arrivals, in their
        // order.
        if (!v.is_null()) seen.push_back("init " + boost::json::serialize(v));
    });
    Subscription b = session->PostInitData.Subscribe([&](const JsonNode& v) {
        if (!v.is_null()) seen.push_back("post " + boost::json::serialize(v));
    });
    FakeConnection& connector = LogIn();
    session->GetGameData(false);
    EXPECT_EQ(FakeServer::LastRequest(connector, PomeloManager::InitGameRoute).body, JsonObject());
    FakeServer::Answer(connector, PomeloManager::InitGameRoute, R"({"code":200,"msg":{"player":{"id":1}}})");
    // The reply is taken in on this frame and published on the next one.
    Steps(1);
    EXPECT_TRUE(seen.empty());
    Steps(1);
    EXPECT_EQ(seen, (std::vector<std::string>{R"(init {"player":{"id":1}})"}));
    // The request for the second part was sent by the manager after the first part, without
    // another call to GetGameData.
    FakeServer::Answer(connector, PomeloManager::PostInitGameRoute, R"({"code":200,"msg":{"quests":[]}})");
    // The second part takes longer: nothing for three frames, then the data on the fourth.
    Steps(3);
    EXPECT_EQ(seen.size(), 1u);
    Steps(1);
    EXPECT_EQ(seen.back(), R"(post {"quests":[]})");
}

TEST_F(PomeloManagerTest, RefusedOrLostInitialDataNeverArrives) {
    struct Case {
        const char* reply;  // nullptr: the connection ends before the reply
        const char* error;
    };
    // The second case has a good code but no msg, so there is nothing to publish and the whole
    // reply goes into the error. In the last the connection ends, which is reported as "Error",
    // the name that code 0 has elsewhere.
    const Case cases[] = {
        {R"({"code":500,"msg":{}})",
         "[POMELO] Error on GetServerData. Using route city.cityHandler.initGame Response code: Fail"},
        {R"({"code":200})",
         "[POMELO] Error GetServerData with route city.cityHandler.initGame . Message: {\"code\":200}"},
        {nullptr, "Response code: Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply ? c.reply : "lost");
        CrashReporter::Instance().Clear();
        bool arrived = false;
        Subscription a = session->InitData.Subscribe([&](const JsonNode& v) { arrived |= !v.is_null(); });
        FakeConnection& connector = LogIn();
        session->GetGameData(false);
        if (c.reply) {
            FakeServer::Answer(connector, PomeloManager::InitGameRoute, c.reply);
        } else {
            session->Client()->Dispose();  // a dead connection ending under the request
        }
        // Five frames are more than the two that accepted data needs, so data that was merely late
        // would be seen.
        Steps(5);
        EXPECT_FALSE(arrived);
        EXPECT_TRUE(Reported(c.error));
    }
}

TEST_F(PomeloManagerTest, TheTrailModeAsksForItsConfigurationAndDataAtOnce) {
    FakeConnection& connector = LogIn();
    session->GetGameData(true);
    FakeServer::Answer(connector, PomeloManager::MiniGameConfigRoute, R"({"code":200,"msg":{"c":1}})");
    FakeServer::Answer(connector, PomeloManager::MiniGameInitRoute, R"({"code":200,"msg":{"i":1}})");
    // Both answers are in before this frame, yet they are published one frame apart, the
    // configuration first, so that it is there when the data arrives.
    Steps(1);
    EXPECT_EQ(session->VeldConfigData.Value(), boost::json::parse(R"({"c":1})"));
    EXPECT_TRUE(session->VeldInitData.Value().is_null());
    Steps(1);
    EXPECT_EQ(session->VeldInitData.Value(), boost::json::parse(R"({"i":1})"));
}

TEST_F(PomeloManagerTest, DisconnectReportsNothingButAKickIsReported) {
    FakeConnection& connector = LogIn();
    // The login above has recorded metrics of its own; clearing them lets the counts below speak
    // for the disconnect alone.
    services.metrics.clear();
    session->Disconnect();
    Steps(1);
    EXPECT_EQ(services.MetricCount("pomeloManager", R"({"state":"Disconnect"})"), 1u);
    EXPECT_EQ(services.MetricCount("pomeloManager", R"({"state":"OnSocketConnectionClosed","kicked":false})"),
              0u);
    EXPECT_TRUE(session->Client()) << "the ended client stays until the next one replaces it";
    EXPECT_TRUE(session->Client()->disposed());

    FakeConnection& second = LogIn();
    FakeServer::Kick(second);
    EXPECT_TRUE(session->Client()) << "the end is handled on the main thread";
    Steps(1);
    // After a kick the client is dropped, whereas after Disconnect it stays, disposed, until a new
    // one takes its place.
    EXPECT_FALSE(session->Client());
    EXPECT_EQ(services.MetricCount("pomeloManager", R"({"state":"OnSocketConnectionClosed","kicked":true})"),
              1u);
    (void)connector;
}

// Each step of the login that waits on the server, reached and then left without an answer.
TEST_F(PomeloManagerTest, AStepThatGetsNoAnswerInTimeEndsItsClientAndLogsInAgainFromTheGate) {
    using Step = PomeloManager::LoginStep;
    struct Case {
        const char* name;
        Step step;
        double limit;  // seconds
        std::function<void()> reach;
    };
    // Each function stops right where the server is due to act. The connector case leaves out the
    // handshake that ToLoginRequest would do, so the step stays at waiting for it.
    const Case cases[] = {
        {"gate handshake", Step::GateHandshake, 15, [&] { session->InitGame(std::nullopt); }},
        {"gate reply", Step::GateReply, 30, [&] { ToGateRequest(); }},
        {"connector handshake", Step::ConnectorHandshake, 15,
         [&] {
             FakeServer::Answer(ToGateRequest(), PomeloManager::GateRoute, kGateOk);
             Steps(2);
         }},
        {"login reply", Step::LoginReply, 30, [&] { ToLoginRequest(ToGateRequest()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrashReporter::Instance().Clear();
        c.reach();
        ASSERT_EQ(session->PendingStep(), c.step);
        // The lock holds a share of the client, so its state can still be read after the manager
        // has let go of it.
        const auto waiting = server.Last().client.lock();
        const std::size_t before = server.Count();
        services.calls.clear();
        // For a limit of 15 s: alive at 14.5 s, ended by 15.5 s. The retry is due 3 s after the
        // end, at about 18 s, so there is no new connection at 17.8 s and one at 18.2 s.
        Seconds(c.limit - 0.5);
        EXPECT_FALSE(waiting->disposed()) << "not yet";
        Seconds(1);
        EXPECT_TRUE(waiting->disposed()) << "ended at its limit";
        EXPECT_EQ(session->PendingStep(), Step::None);
        EXPECT_TRUE(Logged(std::string("Login step \"") + c.name + "\" failed: no answer within"));
        EXPECT_EQ(services.Count("SetLoadingText Connecting to server..."), 1u);
        Seconds(2.3);
        EXPECT_EQ(server.Count(), before) << "the retry waits 3 s";
        Seconds(0.4);
        ASSERT_EQ(server.Count(), before + 1);
        EXPECT_EQ(server.Last().host, session->GetActiveServer()) << "from the gate";
        EXPECT_EQ(server.Last().port, PomeloManager::GatePort);
        server.Handshake(server.Last());
        Steps(2);
        FakeServer::Answer(server.Last(), PomeloManager::GateRoute, R"({"code":3003})");  // ends that login
        Steps(1);
    }
    // One failure for each of the four cases. The refusals that closed the rounds neither add to
    // the count nor reset it.
    EXPECT_EQ(session->LoginFailures(), 4);
    LogIn();
    EXPECT_EQ(session->LoginFailures(), 0) << "an accepted login reply starts the count again";
}

// A large reply over a slow link: its bytes come in over far more than the limit, never silent for
// as long as it; the limit counts from the last byte received.
TEST_F(PomeloManagerTest, AReplyStillArrivingIsNeverCutAndItsLimitCountsFromItsLastByte) {
    using Step = PomeloManager::LoginStep;
    struct Case {
        const char* name;
        Step step;
        const char* route;
        std::string_view reply;
        Step next;  // once the reply is whole
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"gate reply", Step::GateReply, PomeloManager::GateRoute, kGateOk, Step::ConnectorHandshake,
         [&] { ToGateRequest(); }},
        {"login reply", Step::LoginReply, PomeloManager::EntryRoute, kLoginOk, Step::None,
         [&] { ToLoginRequest(ToGateRequest()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrashReporter::Instance().Clear();
        c.reach();
        ASSERT_EQ(session->PendingStep(), c.step);
        auto& connection = server.Last();
        // The reply is built as raw bytes carrying the id of the waiting request, so that it can
        // be handed to the socket in pieces; Answer would deliver it whole.
        const Bytes package =
            FakeServer::ReplyPackage(FakeServer::LastRequest(connection, c.route).id, c.reply);
        // Four pieces 25 s apart: 75 s in all, never 30 s without a byte.
        const std::size_t piece = package.size() / 4 + 1;
        for (std::size_t at = 0; at < package.size(); at += piece) {
            Seconds(25);
            ASSERT_EQ(session->PendingStep(), c.step) << "still waiting, not given up";
            // The end is capped at the size of the package, since the last piece is usually
            // shorter than the others.
            Deliver(*connection.socket,
                    Bytes(package.begin() + static_cast<long>(at),
                          package.begin() + static_cast<long>(std::min(package.size(), at + piece))));
        }
        Steps(2);
        EXPECT_EQ(session->PendingStep(), c.next) << "the whole reply was taken";
        EXPECT_FALSE(Logged("failed: no answer within"));
        // Ends what the case left open, such as the connector still waiting for its handshake, so
        // that its time limit cannot run into the next case.
        session->Disconnect();
        Steps(1);
    }

    // A reply that stops halfway is given up on 30 s after its last byte.
    CrashReporter::Instance().Clear();
    ToGateRequest();
    auto& gate = server.Last();
    const Bytes package =
        FakeServer::ReplyPackage(FakeServer::LastRequest(gate, PomeloManager::GateRoute).id, kGateOk);
    Seconds(20);
    // Eight bytes are just the beginning of the package. They arrive after 20 s, so the check at
    // 29.5 s more is 49.5 s after the request and passes only if the limit started again with
    // them.
    Deliver(*gate.socket, Bytes(package.begin(), package.begin() + 8));
    Seconds(29.5);
    EXPECT_EQ(session->PendingStep(), Step::GateReply) << "29.5 s after the last byte";
    Seconds(1);
    EXPECT_EQ(session->PendingStep(), Step::None);
    EXPECT_TRUE(Logged("Login step \"gate reply\" failed: no answer within 30 s"));
}

TEST_F(PomeloManagerTest, AConnectionEndedDuringTheLoginOrAFailedDownloadLogsInAgain) {
    struct Case {
        const char* name;
        std::function<void()> fail;
    };
    std::function<void()> failDownload;
    // Keeps the failure callback instead of calling it, so the third case can fail the download at
    // a moment of its choosing.
    services.download = [&](const JsonNode&, std::function<void(ConfigDocument)>,
                            std::function<void()> fail) { failDownload = fail; };
    const Case cases[] = {
        {"kicked while shaking hands",
         [&] {
             session->InitGame(std::nullopt);
             FakeServer::Kick(server.Last());
         }},
        {"gate connection ended before its reply",
         [&] {
             ToGateRequest();
             server.Last().client.lock()->Dispose();
         }},
        {"configuration download failed",
         [&] {
             FakeServer::Answer(ToGateRequest(), PomeloManager::GateRoute,
                                R"({"code":200,"host":"h","port":1,"configS3":"config-7"})");
             Steps(1);
             ASSERT_EQ(session->PendingStep(), PomeloManager::LoginStep::ConfigDownload);
             ASSERT_TRUE(failDownload);
             failDownload();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.fail();
        // Counted before the frame that handles the failure, so that a retry made too early would
        // be included as well.
        const std::size_t before = server.Count();
        Steps(1);
        EXPECT_EQ(session->PendingStep(), PomeloManager::LoginStep::None);
        // With the frame above this makes 3.2 s, just past the 3 s wait for a retry.
        Seconds(3.1);
        ASSERT_EQ(server.Count(), before + 1) << "a new gate query";
        EXPECT_EQ(server.Last().host, session->GetActiveServer());
        EXPECT_TRUE(session->GateData.Value().is_null());
    }
    // The retry at the end of each round is left waiting and replaced by the next login; being
    // replaced does not count as a failure.
    EXPECT_EQ(session->LoginFailures(), 3);
}

// A gate that closes its connection once it has replied leaves the download it named going on.
TEST_F(PomeloManagerTest, AGateClosingAfterItsReplyLeavesTheDownloadGoingOn) {
    std::function<void(ConfigDocument)> downloaded;
    services.download = [&](const JsonNode&, std::function<void(ConfigDocument)> done,
                            std::function<void()>) { downloaded = std::move(done); };
    FakeConnection& gate = ToGateRequest();
    FakeServer::Answer(gate, PomeloManager::GateRoute,
                       R"({"code":200,"host":"h","port":1,"configS3":"config-7"})");
    Steps(1);
    ASSERT_EQ(session->PendingStep(), PomeloManager::LoginStep::ConfigDownload);
    // The same loss before the gate's reply would fail the login; once the reply has been taken,
    // the login no longer depends on this connection.
    End(*gate.socket, "stream truncated");
    Steps(2);
    EXPECT_EQ(session->PendingStep(), PomeloManager::LoginStep::ConfigDownload);
    EXPECT_EQ(session->LoginFailures(), 0);
    EXPECT_TRUE(static_cast<bool>(downloaded)) << "the download still answers";
}

TEST_F(PomeloManagerTest, ARetryIsDroppedWhenAnotherLoginStartedMeanwhile) {
    session->InitGame(std::nullopt);
    FakeServer::Kick(server.Last());
    Steps(1);
    session->InitGame(std::nullopt);  // the monitor's reconnect, say
    const std::size_t before = server.Count();
    // Long enough for the dropped retry to have come due at 3 s, but well inside the 15 s
    // handshake limit of the running login, which could otherwise open a connection of its own.
    Seconds(3.5);
    EXPECT_EQ(server.Count(), before) << "no second login on top of the running one";
}

// The client's threads only post what the manager made on the main thread: ending a client there
// while the manager goes away on the main thread is no data race (the ThreadSanitizer run checks).
TEST_F(PomeloManagerTest, AClientEndingOnItsOwnThreadWhileTheManagerGoesAway) {
    // How the two threads overlap differs from run to run, so the race is tried 20 times. The
    // first round uses up the fixture's session; the later ones make their own, which need a frame
    // to start, as in SetUp.
    for (int round = 0; round < 20; ++round) {
        PomeloManager* manager = round == 0 ? session : MakeSession();
        Steps(1);
        manager->InitGame(std::nullopt);
        auto client = server.Last().client.lock();
        // The thread has its own share of the client, so the client outlives the manager being
        // destroyed below.
        std::thread receive([client] { client->disconnect(false); });
        DestroyImmediate(&manager->Object());
        receive.join();
        // Runs whatever the ending client posted, now that the manager is gone; such work must not
        // touch it. The join comes first so that the post is already in the queue.
        Steps(2);
    }
}

}  // namespace
}  // namespace bluegray::testing
