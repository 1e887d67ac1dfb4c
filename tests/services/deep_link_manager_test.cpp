// App links: how a link splits into keyword and argument, where each keyword routes (and where it
// does not: a wrong case, a screen off the link list, the tutorial), the "deepLink" metric of every
// link, the trail verdict of the first link, and the install referrer's trail campaign.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/engine/log_capture.hpp"
#include "platform/standins/device_info.hpp"
#include "services/links/deep_link_manager.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

using testing::ServicesTest;

TEST(AppLinkTest, TheKeywordIsTheThirdSlashPartAndTheArgumentFollowsTheFirstQuestionMark) {
    struct Case {
        const char* url;
        const char* keyword;
        const char* argument;
    };
    // A second question mark ends the argument, so "Featured?extra" yields "Featured". With a web
    // address the third part is the host and the path "window" is ignored.
    // "scheme:/event?PiggyBank" has just two slash parts: its keyword is empty, yet its argument
    // is still read.
    const Case cases[] = {
        {"scheme://event?PiggyBank", "event", "PiggyBank"},
        {"scheme://vt", "vt", ""},
        {"scheme://store?Featured?extra", "store", "Featured"},
        {"https://host.example/window?Window - Mail", "host.example", "Window - Mail"},
        {"scheme:/event?PiggyBank", "", "PiggyBank"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const AppLink link = AppLink::Split(c.url);
        EXPECT_EQ(link.keyword, c.keyword) << c.url;
        EXPECT_EQ(link.argument, c.argument) << c.url;
    }
}

class DeepLinkManagerTest : public ServicesTest {
  protected:
    // The hooks capture the fixture itself, not copies of its fields, so a test can change ready,
    // tutorial or campaign after the manager is built and the next call sees the new value.
    DeepLinkManager::Hooks Hooks() {
        DeepLinkManager::Hooks hooks;
        hooks.gameMetric = Recorder(gameMetrics);
        hooks.startMetric = Recorder(startMetrics);
        // Kept as parameter=url, so a check covers both the parameter's name and the link sent
        // under it.
        hooks.sendLink = [this](const std::string& url, const std::string& param) {
            sent.push_back(param + "=" + url);
        };
        hooks.gameReady = [this] { return ready; };
        hooks.tutorialActive = [this] { return tutorial; };
        hooks.userId = [] { return std::uint64_t{1001}; };
        // The type goes into the text, so "events 24" proves which type was asked for and not
        // merely that an events window opened.
        hooks.openEvents = [this](std::int32_t type) { opened.push_back("events " + std::to_string(type)); };
        hooks.openStore = [this](const std::string& tab) { opened.push_back("store " + tab); };
        hooks.openCalendar = [this] { opened.push_back("calendar"); };
        hooks.showScreen = [this](const std::string& screen) { opened.push_back("screen " + screen); };
        hooks.campaignId = [this] { return campaign; };
        return hooks;
    }

    // One entry per metric: its name, a space, then its JSON text, as in "deepLink {...}". Metrics
    // of links land here, those of the install referrer in startMetrics.
    std::vector<std::string> gameMetrics;
    std::vector<std::string> startMetrics;
    std::vector<std::string> sent;
    std::vector<std::string> opened;
    bool ready = true;
    bool tutorial = false;
    // The campaign an install referrer's arguments are compared with. An empty text stands for a
    // value not known yet and must match nothing.
    std::string campaign = "veld-campaign";
};

// One manager takes every row in turn, so the test also shows that a handled link does not stop
// the following ones from being handled.
TEST_F(DeepLinkManagerTest, EachKeywordOpensItsTargetAndEveryLinkIsReported) {
    DeepLinkManager manager(Hooks());
    manager.Awake();
    struct Case {
        const char* url;
        const char* opened;  // empty: nothing opens
        const char* metric;
    };
    // Arguments are compared with their case: "PiggyBank" opens events of type 24, "piggybank"
    // opens nothing. A link that opens nothing still writes its metric, with keyword and argument
    // exactly as they came.
    const Case cases[] = {
        {"scheme://event?PiggyBank", "events 24",
         R"({"link":"event","parameter":"PiggyBank","userId":1001})"},
        {"scheme://event?Calendar", "calendar", R"({"link":"event","parameter":"Calendar","userId":1001})"},
        {"scheme://event?piggybank", "", R"({"link":"event","parameter":"piggybank","userId":1001})"},
        {"scheme://store?Featured", "store Featured",
         R"({"link":"store","parameter":"Featured","userId":1001})"},
        {"scheme://store?featured", "", R"({"link":"store","parameter":"featured","userId":1001})"},
        {"scheme://window?Window - Mail", "screen Window - Mail",
         R"({"link":"window","parameter":"Window - Mail","userId":1001})"},
        {"scheme://window?Modal - Settings", "",
         R"({"link":"window","parameter":"Modal - Settings","userId":1001})"},
        {"scheme://other?x", "", R"({"link":"other","parameter":"x","userId":1001})"},
    };
    for (const Case& c : cases) {
        // Both lists grow with each link; emptied here, the comparison of the whole list below
        // also proves that nothing besides the row's target opened and that the metric was written
        // once.
        opened.clear();
        gameMetrics.clear();
        AppLinks::Instance().Activate(c.url);
        Steps(2);
        // An empty text in the table becomes an empty list, because a list holding one empty text
        // would not equal "nothing opened".
        EXPECT_EQ(opened, std::string(c.opened).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.opened})
            << c.url;
        EXPECT_EQ(gameMetrics, std::vector<std::string>{std::string("deepLink ") + c.metric}) << c.url;
    }
    EXPECT_TRUE(sent.empty()) << "no short-link host is set";
}

TEST_F(DeepLinkManagerTest, ALinkWaitsForTheLoadedGameAndOpensNothingDuringTheTutorial) {
    DeepLinkManager manager(Hooks());
    manager.Awake();
    // Set before the link arrives, so the link has to wait. The five steps that follow show that
    // its metric waits along with its target.
    ready = false;
    AppLinks::Instance().Activate("scheme://event?PiggyBank");
    Steps(5);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(gameMetrics.empty());
    // Both flags change before the next step, so the waiting link first finds the game loaded with
    // the tutorial already running.
    tutorial = true;
    ready = true;
    Steps(2);
    EXPECT_TRUE(opened.empty());
    // The metric is written even though nothing opens, and it gains "tutorialActive":true; outside
    // the tutorial that key is left out altogether, as the metrics of the keyword test show.
    EXPECT_EQ(
        gameMetrics,
        std::vector<std::string>{
            R"(deepLink {"link":"event","parameter":"PiggyBank","userId":1001,"tutorialActive":true})"});
}

TEST_F(DeepLinkManagerTest, AShortLinkIsAlsoSentToTheServer) {
    // The host must be in the settings for a link to count as short; without it, as in the keyword
    // test, nothing goes to the server.
    Settings::Instance().SetString(DeepLinkManager::ShortLinkHostSetting, "go.example");
    DeepLinkManager manager(Hooks());
    manager.Awake();
    AppLinks::Instance().Activate("https://go.example/abc");
    Steps(2);
    EXPECT_EQ(sent, std::vector<std::string>{"deepLink=https://go.example/abc"});
    // Sending to the server comes on top of the usual metric and does not replace it.
    EXPECT_EQ(gameMetrics.size(), 1u);
}

TEST_F(DeepLinkManagerTest, TheLaunchLinkDecidesTheTrailVerdictOnce) {
    // Stands for the link that started the app, so it is in place before the manager awakes.
    AppLinks::Instance().SetLaunchUrl("scheme://vt");
    DeepLinkManager manager(Hooks());
    manager.Awake();
    Steps(2);
    // A second link with another keyword: it must still open its target, but may not overturn the
    // verdict the first one gave.
    AppLinks::Instance().Activate("scheme://event?PiggyBank");
    Steps(2);
    DeviceInfo::Instance().SetDebugBuild(false);
    auto verdict = manager.WaitForDeepLink();
    Steps(1);
    ASSERT_TRUE(verdict.IsCompleted());
    EXPECT_TRUE(verdict.Result());
    // The "vt" link opens nothing itself, so the list holds the second link's target alone.
    EXPECT_EQ(opened, std::vector<std::string>{"events 24"});

    // Forgets the launch link, so that the next manager starts as an app opened without one.
    AppLinks::Instance().Reset();
    DeepLinkManager none(Hooks());
    none.Awake();
    // Without a link the address reads as the word "none", not as an empty text.
    EXPECT_EQ(none.DeepLinkURL(), "none");
    auto noLink = none.WaitForDeepLink();
    Steps(1);
    // The wait must also end when no link came; a verdict that stayed open would hold up whoever
    // awaits it. The fatal check comes first because the result is read next.
    ASSERT_TRUE(noLink.IsCompleted());
    EXPECT_FALSE(noLink.Result());
}

TEST_F(DeepLinkManagerTest, TheReferrerMarksATrailInstallForEachCampaignArgument) {
    // The flag is static and so shared by all managers and tests. Each test that may turn it on
    // sets it back to false at its end.
    DeepLinkManager::IsVeldtrekEnabled = false;
    DeepLinkManager manager(Hooks());
    struct Case {
        const char* what;
        std::string campaign;
        std::vector<std::pair<std::string, std::string>> arguments;
        std::size_t trailMetrics;
    };
    // The order of rows matters: nothing in the loop turns the flag off, so the row that turns it
    // on comes last. An empty campaign must not match an empty argument. In "twice", both
    // "utm_campaign" and "c" hold the campaign, and each writes its own metric.
    const Case cases[] = {
        {"no match", "veld-campaign", {{"utm_source", "x"}}, 0},
        {"unset campaign", "", {{"utm_campaign", ""}}, 0},
        {"twice", "veld-campaign", {{"utm_campaign", "veld-campaign"}, {"c", "veld-campaign"}}, 2},
    };
    for (const Case& c : cases) {
        startMetrics.clear();
        campaign = c.campaign;
        InstallReferrer::Information information;
        information.referrer = "utm=1";
        information.arguments = c.arguments;
        InstallReferrer::Instance().SetAnswer(information);
        manager.CheckReferrerInformation();
        ASSERT_FALSE(startMetrics.empty()) << c.what;
        // Searching backwards from position 0 can find the text just at the start, so this checks
        // a prefix and leaves the rest of the JSON open. The fatal check above keeps front() off
        // an empty list.
        EXPECT_EQ(startMetrics.front().rfind("deferredDeepLink {\"OnReferrerInformationCollected\":", 0), 0u)
            << c.what;
        // The collected metric comes first and is taken off: "twice" writes three metrics, and 3 -
        // 1 = 2 are the trail's.
        EXPECT_EQ(startMetrics.size() - 1, c.trailMetrics) << c.what;
        EXPECT_EQ(DeepLinkManager::IsVeldtrekEnabled, c.trailMetrics > 0) << c.what;
    }
    DeepLinkManager::IsVeldtrekEnabled = false;

    startMetrics.clear();
    InstallReferrer::Instance().SetAnswer(std::nullopt);  // a device without the service
    manager.CheckReferrerInformation();
    // With no answer from the service not even the collected metric is written.
    EXPECT_TRUE(startMetrics.empty());
}

TEST_F(DeepLinkManagerTest, AReferrerBeforeTheFlagsAreKnownIsComparedOnceTheyAre) {
    DeepLinkManager::IsVeldtrekEnabled = false;
    DeepLinkManager manager(Hooks());
    campaign.clear();  // the remote values have not come yet
    InstallReferrer::Information information;
    information.referrer = "utm_campaign=veld-campaign";
    information.arguments = {{"utm_campaign", "veld-campaign"}};
    InstallReferrer::Instance().SetAnswer(information);
    manager.CheckReferrerInformation();
    // With the campaign still empty this call must keep the referrer held; if it dropped it, the
    // same call further down would have nothing left to compare.
    manager.MatchHeldReferrer();
    EXPECT_FALSE(DeepLinkManager::IsVeldtrekEnabled) << "still unknown";
    campaign = "veld-campaign";
    manager.MatchHeldReferrer();
    EXPECT_TRUE(DeepLinkManager::IsVeldtrekEnabled);
    EXPECT_EQ(startMetrics.back(), R"(deferredDeepLink {"Veldtrek":"enabled"})");
    // Counted after the match, so a third call that compared the referrer again would show as a
    // further metric.
    const std::size_t metrics = startMetrics.size();
    manager.MatchHeldReferrer();
    EXPECT_EQ(startMetrics.size(), metrics) << "compared once";
    DeepLinkManager::IsVeldtrekEnabled = false;
}

TEST(InstallReferrerTest, AQueryBecomesItsDecodedArguments) {
    // The referrer keeps the query as it came, while the arguments are decoded in their order:
    // "a%20b+c" becomes "a b c", as both %20 and + stand for a space. A name without "=" gets an
    // empty value, "=x" keeps its empty name, and "%zz", which is no hexadecimal code, stays as
    // written.
    const auto information =
        InstallReferrer::FromQuery("utm_source=local&utm_campaign=a%20b+c&flag&=x&bad=%zz");
    ASSERT_TRUE(information);
    EXPECT_EQ(information->referrer, "utm_source=local&utm_campaign=a%20b+c&flag&=x&bad=%zz");
    EXPECT_EQ(
        information->arguments,
        (std::vector<std::pair<std::string, std::string>>{
            {"utm_source", "local"}, {"utm_campaign", "a b c"}, {"flag", ""}, {"", "x"}, {"bad", "%zz"}}));
    // An empty query gives no information at all, rather than information with empty fields.
    EXPECT_FALSE(InstallReferrer::FromQuery(""));
}

TEST_F(DeepLinkManagerTest, TheLogNamesTheReferrersKindAndNeverItsText) {
    struct Case {
        std::string referrer;
        std::vector<std::pair<std::string, std::string>> arguments;
        std::string kind;
    };
    // The third row shows that one matching argument names the kind whatever stands beside it. For
    // a source that is neither organic nor the trail's, the log gives the number of arguments
    // instead of their text.
    const std::vector<Case> cases = {
        {"", {}, "none"},
        {"utm_source=google-play&utm_medium=organic",
         {{"utm_source", "google-play"}, {"utm_medium", "organic"}},
         "organic"},
        {"utm_campaign=veld-campaign&gclid=SECRETCLICK",
         {{"utm_campaign", "veld-campaign"}, {"gclid", "SECRETCLICK"}},
         "the trail's campaign"},
        {"utm_campaign=spring&gclid=SECRETCLICK",
         {{"utm_campaign", "spring"}, {"gclid", "SECRETCLICK"}},
         "another source (2 arguments)"},
    };
    DeepLinkManager manager(Hooks());
    for (const Case& c : cases) {
        // A capture of its own for each row, so that a line logged for an earlier referrer cannot
        // satisfy this row's check.
        testing::LogCapture logs;
        InstallReferrer::Information information;
        information.referrer = c.referrer;
        information.arguments = c.arguments;
        InstallReferrer::Instance().SetAnswer(information);
        manager.CheckReferrerInformation();
        const std::vector<std::string> lines = logs.Messages();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "[Deep link] Install referrer: " + c.kind),
                  lines.end())
            << c.referrer;
        // Every captured line is searched, not just the one naming the kind, so a referrer's text
        // logged anywhere during the call fails the test.
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("SECRETCLICK"), std::string::npos) << line;
            EXPECT_EQ(line.find("spring"), std::string::npos) << line;
        }
    }
    // The row with the trail's campaign turns the shared flag on.
    DeepLinkManager::IsVeldtrekEnabled = false;
}

}  // namespace
}  // namespace bluegray::services
