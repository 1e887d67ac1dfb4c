// The attribution manager: the first-day value-player score against its rules and threshold, the
// retention days by the hours since the account's creation, and the trail campaign's verdict from
// the conversion data, waited for at most 10 s.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/engine/log_capture.hpp"
#include "model/config/config_tables.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "services/attribution/attribution_manager.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

using testing::ServicesTest;

// Drives one attribution manager by hand: tests report actions, pass in conversion data or
// simulate a login, then read what came out. Results leave by several ways, namely the two metric
// recorders, the link callback, the recorded calls of the attribution service, the stored settings
// and the waits for a deep link. The score depends on shared game state, so a test sets the
// first-day flag, the threshold and its rules before it reports an action.
class AttributionManagerTest : public ServicesTest {
  protected:
    AttributionManagerTest() {
        // The campaign is read through a callback and set before Start. Because it reads the
        // member each time, a test can change the campaign later.
        manager.campaignId = [this] { return campaign; };
        manager.Start();
    }
    // The threshold is static and would otherwise leak into the next test.
    ~AttributionManagerTest() override { AppsFlyerManager::ThresholdValue = 0; }
    // Adds a score rule: the action called name must happen count times to earn points.
    void Rule(const std::string& name, std::int32_t count, std::int32_t points) {
        Game::Instance().m_AppsFlyerEvents.push_back(std::make_shared<AppsFlyerEvent>(name, count, points));
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& call : AttributionService::Instance().Events()) names.push_back(call.name);
        return names;
    }

    // These vectors and the campaign stand before the manager because its callbacks refer to them.
    // They are built first and destroyed last, so no callback can reach a member that is already
    // gone.
    std::vector<std::string> gameMetrics;
    std::vector<std::string> startMetrics;
    std::vector<std::string> links;
    std::string campaign = "veld-campaign";
    AttributionManager manager{
        {Recorder(gameMetrics), Recorder(startMetrics)},
        [this](const std::string& value, const std::string& param) { links.push_back(param + "=" + value); }};
};

TEST_F(AttributionManagerTest, ARuleCountsItsActionsScoresOnceAndReportsTheValuePlayer) {
    Game::Instance().IsDay0 = true;
    AppsFlyerManager::ThresholdValue = 10;
    // Three actions are needed for 10 points, which is exactly the threshold. The third action
    // therefore writes its canlog line, then the points line, and reports the value player.
    Rule("startTrain", 3, 10);
    for (int i = 0; i < 4; ++i) manager.TrackEvent("startTrain");
    EXPECT_EQ(gameMetrics, (std::vector<std::string>{
                               R"(valuePlayer {"event":"startTrain","canlog":true})",
                               R"(valuePlayer {"event":"startTrain","canlog":true})",
                               R"(valuePlayer {"event":"startTrain","canlog":true})",
                               R"(valuePlayer {"event":"startTrain","points":10,"totalPoints":10})",
                           }))
        << "the fourth returns at once: the total has reached the threshold";
    // The total is also written to the settings, not just held in memory.
    EXPECT_EQ(Settings::Instance().GetInt("ValuePlayer"), 10);
    const auto valuePlayer = AttributionService::Instance().Events("ValuePlayer");
    ASSERT_EQ(valuePlayer.size(), 1u);
    EXPECT_EQ(valuePlayer[0].values.at("3"), "3") << "keyed by the member's number";
    EXPECT_EQ(valuePlayer[0].values.at("Points"), "10");
}

TEST_F(AttributionManagerTest, BelowTheThresholdAFourthActionIsRefusedWithCanlogFalse) {
    Game::Instance().IsDay0 = true;
    AppsFlyerManager::ThresholdValue = 100;
    Rule("startTrain", 3, 10);
    for (int i = 0; i < 4; ++i) manager.TrackEvent("startTrain");
    // Five lines: three actions with canlog true, one line for the points the third one earned,
    // and one refusal for the fourth. With the threshold at 100 the total of 10 does not end the
    // scoring, so the fourth action still gets as far as the rule.
    ASSERT_EQ(gameMetrics.size(), 5u);
    EXPECT_EQ(gameMetrics[3], R"(valuePlayer {"event":"startTrain","points":10,"totalPoints":10})");
    EXPECT_EQ(gameMetrics[4], R"(valuePlayer {"event":"startTrain","canlog":false})");
    EXPECT_TRUE(AttributionService::Instance().Events("ValuePlayer").empty());
}

TEST_F(AttributionManagerTest, NothingIsScoredWithoutThresholdAfterTheFirstDayOrForAnUnknownName) {
    // A count of 1 means a single action would score at once, so an empty metric list shows that
    // the guard stopped it and not that the rule was still counting.
    Rule("startTrain", 1, 10);
    struct Case {
        const char* what;
        bool day0;
        std::int32_t threshold;
        const char* name;
    };
    // Each row breaks one condition and leaves the flag and the threshold in order where they are
    // not the point. Not even a canlog line may be written, which sets these cases apart from a
    // used-up rule.
    for (const Case& c :
         {Case{"no threshold", true, 0, "startTrain"}, Case{"not day 0", false, 10, "startTrain"},
          Case{"no rule", true, 10, "startHeal"}, Case{"no member", true, 10, "joinAlliance"}}) {
        Game::Instance().IsDay0 = c.day0;
        AppsFlyerManager::ThresholdValue = c.threshold;
        manager.TrackEvent(c.name);
        EXPECT_TRUE(gameMetrics.empty()) << c.what;
    }
}

// The actions the features report by name: the value-free in-app events reach the service on any
// day and with no score rule, and a scored action still scores without being sent as an event.
TEST_F(AttributionManagerTest, AnActionReachesTheServiceAsAnEventOnlyWhenItIsAnInAppEvent) {
    Rule("startTrain", 1, 10);
    Game::Instance().IsDay0 = true;
    AppsFlyerManager::ThresholdValue = 100;
    struct Case {
        const char* name;
        bool sent;
    };
    for (const Case& c : {Case{"onboardingCompleted", true}, Case{"joinAlliance", true},
                          Case{"trainConsumeCoupon", true}, Case{"startTrain", false}}) {
        // The events of earlier rows stay recorded, so the row is judged by the growth of the
        // count and not by its total.
        const std::size_t before = AttributionService::Instance().Events(c.name).size();
        manager.TrackAction(c.name);
        const auto sent = AttributionService::Instance().Events(c.name);
        ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0)) << c.name;
        if (c.sent) {
            EXPECT_TRUE(sent.back().values.empty()) << c.name;
        }
    }
    // Of the four names only startTrain has a rule, so the lines here come from that one.
    EXPECT_FALSE(gameMetrics.empty()) << "the scored action is still offered to the score";
    // The values given go with the in-app event, and a name outside the in-app events sends none.
    const std::map<std::string, std::string> joined{{"Alliance ID/Acronym", "OAK"}};
    manager.TrackAction("joinAlliance", joined);
    EXPECT_EQ(AttributionService::Instance().Events("joinAlliance").back().values, joined);
    // Passing values does not turn a scored action into an event; the name alone decides.
    manager.TrackAction("startTrain", joined);
    EXPECT_TRUE(AttributionService::Instance().Events("startTrain").empty());
}

TEST_F(AttributionManagerTest, TheRetentionDaysFollowTheHoursSinceCreation) {
    constexpr std::int64_t created = 1'700'000'000;
    struct Case {
        std::int64_t hours;
        bool day0;
        std::vector<std::string> events;
    };
    // Whole days are what count: 30 h is in day 1 and 80 h in day 3, as 80 / 24 is 3.3. At 50 h
    // the account is in day 2, which has no event of its own. The last row is 337 h, one hour into
    // day 14.
    const Case cases[] = {
        {2, true, {}},         {30, false, {"Day1"}},           {50, false, {}},
        {80, false, {"Day3"}}, {24 * 14 + 1, false, {"Day14"}},
    };
    for (const Case& c : cases) {
        // Settings and recorded events are both emptied, so a row sees neither a day stored by the
        // row before nor its events.
        Settings::Instance().DeleteAll();
        AttributionService::Instance().Reset();
        manager.CheckDay(created, created + c.hours * 3600);
        EXPECT_EQ(Game::Instance().IsDay0, c.day0) << c.hours << " h";
        EXPECT_EQ(EventNames(), c.events) << c.hours << " h";
    }
    Settings::Instance().DeleteAll();
    manager.CheckDay(created, created + 30 * 3600);
    // Only the service's record is dropped, not the settings. The list is then empty unless the
    // second call, one hour later in the same day 1, sends again.
    AttributionService::Instance().Reset();
    manager.CheckDay(created, created + 31 * 3600);
    EXPECT_TRUE(EventNames().empty()) << "a day already sent is not sent again";
}

TEST_F(AttributionManagerTest, ConversionDataNamingTheCampaignAnswersTrueOnceAndLogsEachMatch) {
    // The wait begins before the data arrives, so this also covers a verdict that ends a wait
    // already running.
    auto wait = manager.WaitForDeferredDeepLink();
    // Two fields name the campaign, which gives two match lines, and the number in "x" matches
    // nothing. The last metric line carries the campaign alone, because af_sub1 is compared but
    // not passed on.
    manager.onConversionDataSuccess(R"({"campaign":"veld-campaign","af_sub1":"veld-campaign","x":3})");
    Steps(2);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.Result());
    EXPECT_EQ(startMetrics, (std::vector<std::string>{
                                R"(onConversionDataSuccess {"Veldtrek":"enabled"})",
                                R"(onConversionDataSuccess {"Veldtrek":"enabled"})",
                                R"(appsFlyer {"onConversionDataSuccess":"{\"campaign\":\"veld-campaign\"}"})",
                            }));
    // A failure that comes after the verdict does not overturn it, and a wait begun after the
    // verdict finishes within one step.
    manager.onAppOpenAttributionFailure("late");
    auto again = manager.WaitForDeferredDeepLink();
    Steps(1);
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.Result()) << "the first verdict holds";
}

TEST_F(AttributionManagerTest, OnlyTheAllowlistedFieldsReachTheCrashKeyAndTheMetricAndTheLogKeepsSecretsOut) {
    CrashReporter::Instance().Clear();
    // The level is saved and lowered to debug so that the capture sees the most detailed lines
    // too. It is put back before the assertions, so a failing ASSERT cannot leave it changed.
    const spdlog::level::level_enum before = log::Get().level();
    log::SetLevel("debug");
    testing::LogCapture logs;
    // Of these fields advertising_id, click_id and af_sub1 must not appear in the crash key or the
    // metric.
    manager.onConversionDataSuccess(
        R"({"af_status":"Non-organic","advertising_id":"AD-ID-1","media_source":"ads","click_id":"CLICK-9",)"
        R"("campaign":"spring","deep_link_value":"promo?accessToken=TOKEN-5","af_sub1":"SUB-1"})");
    // Text that is not JSON is replaced by a fixed note in the crash key, so its raw content is
    // not copied there.
    manager.onAppOpenAttribution("not json CLICK-9");
    log::Get().set_level(before);
    const std::string kept =
        R"({"af_status":"Non-organic","media_source":"ads","campaign":"spring","deep_link_value":"promo?accessToken=TOKEN-5"})";
    std::vector<std::string> keys;
    // Other kinds of record may be present as well; only the custom keys are compared.
    for (const CrashReporter::Record& record : CrashReporter::Instance().Records())
        if (record.kind == CrashReporter::Kind::CustomKey) keys.push_back(record.text + " = " + record.value);
    EXPECT_EQ(keys, (std::vector<std::string>{"onConversionDataSuccess = " + kept,
                                              "onAppOpenAttribution = (no JSON object)"}));
    ASSERT_FALSE(startMetrics.empty());
    // The kept fields are sent as a string inside another JSON object, so their quotes are
    // escaped. Serializing the expected object gives the same escaping without writing it by hand.
    EXPECT_EQ(startMetrics.back(),
              "appsFlyer " + boost::json::serialize(JsonObject{{"onConversionDataSuccess", kept}}));
    for (const std::string& line : logs.Messages()) {
        for (const char* secret : {"AD-ID-1", "CLICK-9", "SUB-1", "TOKEN-5"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(AttributionManagerTest, AnUnsetCampaignMatchesNothingAndTheWaitEndsFalseAfterTenSeconds) {
    campaign.clear();
    // Both sides are empty here and would be equal as plain text, yet this must not count as a
    // match. The data still decides the verdict, as false, so the wait below ends in one step and
    // not at the time limit.
    manager.onAppOpenAttribution(R"({"campaign":""})");
    auto decided = manager.WaitForDeferredDeepLink();
    Steps(1);
    ASSERT_TRUE(decided.IsCompleted());
    EXPECT_FALSE(decided.Result());
    EXPECT_EQ(startMetrics.size(), 1u) << "only the raw data: no trail match on an empty value";

    // This manager is given no data at all, so only the time limit can end its wait.
    AttributionManager silent({}, {});
    auto wait = silent.WaitForDeferredDeepLink();
    // Steps are 0.1 s: after 95 the wait must still be open, and the next 10 reach 10.5 s, past
    // the limit.
    Steps(95);  // 9.5 s
    EXPECT_FALSE(wait.IsCompleted());
    Steps(10);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.Result());
}

// The first data has no is_first_launch and sends its value; the second says "false", as text, and
// is held back. Each entry is recorded as parameter=value, so the single entry checks the
// parameter name as well.
TEST_F(AttributionManagerTest, ACrossPromotionInstallSendsItsLinkValueUnlessItIsNoFirstLaunch) {
    manager.onConversionDataSuccess(R"({"media_source":"qmd_eco_xpromo_zolt","deep_link_value":"promo-7"})");
    manager.onConversionDataSuccess(
        R"({"is_first_launch":"false","media_source":"qmd_eco_xpromo_zolt","deep_link_value":"promo-8"})");
    EXPECT_EQ(links, (std::vector<std::string>{"deepLinkValue=promo-7"}));
}

// An install the service does not know (no referrer named) is answered at once: no attribution,
// so the start waits for no verdict.
TEST_F(AttributionManagerTest, AnUnknownInstallIsAnsweredAtOnceWithNoAttribution) {
    ::unsetenv("BLUEGRAY_INSTALL_REFERRER");
    auto wait = manager.WaitForDeferredDeepLink();
    // The wait is already open when the login starts the service, so the answer for the unknown
    // install has to end a running wait.
    manager.SetAppsFlyerParametersAfterPomeloConnect("1001");
    Steps(1);
    ASSERT_TRUE(wait.IsCompleted()) << "no wait for the verdict's time limit";
    EXPECT_FALSE(wait.Result());
}

// The order is part of the check: the service is told to wait for the customer id and given that
// id before it starts. A second login with the same id runs the whole sequence again.
TEST_F(AttributionManagerTest, TheServiceStartsOncePerLoginWithTheCustomerUserId) {
    manager.SetAppsFlyerParametersAfterPomeloConnect("1001");
    manager.SetAppsFlyerParametersAfterPomeloConnect("1001");
    std::vector<std::string> calls;
    for (const auto& call : AttributionService::Instance().Calls())
        if (call.what != "debugLog")
            calls.push_back(call.what + ":" + (call.what == "init" ? "" : call.name));
    EXPECT_EQ(calls, (std::vector<std::string>{"init:", "waitForCustomerUserId:true", "customerUserId:1001",
                                               "start:", "conversionData:", "event:opens",
                                               "init:", "waitForCustomerUserId:true", "customerUserId:1001",
                                               "start:", "conversionData:", "event:opens"}));
}

}  // namespace
}  // namespace bluegray::services
